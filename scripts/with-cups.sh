#!/usr/bin/env bash
# Runs a command with a CUPS scheduler that has a PDF printer, so the print
# tests can send a real page through the program's own print path and read
# it back:
#
#   scripts/with-cups.sh ctest --output-on-failure
#
# When no scheduler runs, a cupsd is started for the command's lifetime and
# stopped afterwards (also on failure or interruption); a scheduler that runs
# already is used as it is. Either way a cups-pdf queue named "PDF" is added
# when missing. LIFTORA_CUPS_PDF_DIR tells the tests where cups-pdf writes the
# PDF files of this user's jobs. Without CUPS (or without the rights to start
# it) the command still runs, and the print tests skip themselves.
#
# Made for a Debian 12 container run as root: no systemd, /run/cups may not
# exist yet.
set -u

queue=PDF
started_pid=""
log=""

note() { echo "with-cups: $*" >&2; }

scheduler_running() { LC_ALL=C lpstat -r 2>/dev/null | grep -qx "scheduler is running"; }

stop_started_cupsd() {
  if [ -n "$started_pid" ] && kill -0 "$started_pid" 2>/dev/null; then
    kill -TERM "$started_pid" 2>/dev/null
    for _ in $(seq 1 50); do
      kill -0 "$started_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$started_pid" 2>/dev/null
    wait "$started_pid" 2>/dev/null
  fi
  started_pid=""
  [ -n "$log" ] && rm -f "$log"
}
trap stop_started_cupsd EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Where cups-pdf puts the jobs of the current user: its "Out" setting, with
# ${HOME} being the user's home from the password database.
pdf_output_dir() {
  local out home
  out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
  [ -n "$out" ] || out='${HOME}/PDF'
  home=$(getent passwd "$(id -un)" | cut -d: -f6)
  [ -n "$home" ] || home=${HOME:-/root}
  out=${out//'${HOME}'/$home}
  out=${out//'${USER}'/$(id -un)}
  echo "$out"
}

# cupsd runs its filters as the user "lp". A freshly unpacked system image
# can have a root directory (or another directory on the way) without the
# search permission for others, and then every job fails with "Permission
# denied" before a page is made. Give back only that search bit, only where
# lp cannot pass.
reach_filters_as_lp() {
  command -v runuser >/dev/null 2>&1 || return 0
  id lp >/dev/null 2>&1 || return 0
  runuser -u lp -- test -x /usr/lib/cups/filter/pdftopdf 2>/dev/null && return 0
  local dir=""
  for part in / usr lib cups filter; do
    dir=${dir%/}/$part
    [ "$part" = / ] && dir=/
    if [ -d "$dir" ] && ! runuser -u lp -- test -x "$dir" 2>/dev/null; then
      note "giving others search permission on $dir so that the print filters can run"
      chmod o+x "$dir"
    fi
  done
}

setup_cups() {
  if ! command -v lpstat >/dev/null 2>&1; then
    note "CUPS client tools are not installed; print tests will be skipped"
    return
  fi
  if ! scheduler_running; then
    if [ ! -x /usr/sbin/cupsd ]; then
      note "cupsd is not installed; print tests will be skipped"
      return
    fi
    if [ "$(id -u)" -ne 0 ]; then
      note "no CUPS scheduler runs and only root can start one; print tests will be skipped"
      return
    fi
    mkdir -p /run/cups /var/spool/cups/tmp /var/log/cups /var/cache/cups
    reach_filters_as_lp
    log=$(mktemp /tmp/with-cups-cupsd.XXXXXX)
    /usr/sbin/cupsd -f >"$log" 2>&1 &
    started_pid=$!
    for _ in $(seq 1 100); do
      scheduler_running && break
      kill -0 "$started_pid" 2>/dev/null || break
      sleep 0.1
    done
    if ! scheduler_running; then
      note "cupsd did not start; print tests will be skipped"
      cat "$log" >&2
      stop_started_cupsd
      return
    fi
  fi
  if ! lpstat -v "$queue" >/dev/null 2>&1; then
    if [ ! -x /usr/lib/cups/backend/cups-pdf ]; then
      note "cups-pdf (printer-driver-cups-pdf) is not installed; print tests will be skipped"
      return
    fi
    if ! lpadmin -p "$queue" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null; then
      # Without the driver daemon's catalogue, the PPD file itself serves.
      lpadmin -p "$queue" -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null ||
        { note "could not add the cups-pdf queue; print tests will be skipped"; return; }
    fi
  fi
  # cups-pdf takes PostScript. Ghostscript's PDF-to-PostScript step turns the
  # program's fonts into Type 3 fonts whose text can no longer be read back;
  # cairo's keeps the glyph names, so the PDF that arrives has real text.
  if command -v pdftocairo >/dev/null 2>&1; then
    lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo 2>/dev/null ||
      note "could not choose cairo for PostScript; the printed text may not read back"
  fi
  # Make it the default only where nobody chose another one.
  if [ -n "$started_pid" ] || ! LC_ALL=C lpstat -d 2>/dev/null | grep -q "system default destination:"; then
    lpoptions -d "$queue" >/dev/null 2>&1 || true
  fi
  export LIFTORA_CUPS_PDF_DIR
  LIFTORA_CUPS_PDF_DIR=$(pdf_output_dir)
  note "printing to queue $queue; PDF files go to $LIFTORA_CUPS_PDF_DIR"
}

if [ $# -eq 0 ]; then
  echo "usage: $0 command [arguments...]" >&2
  exit 2
fi
setup_cups
"$@"
status=$?
stop_started_cupsd
exit $status
