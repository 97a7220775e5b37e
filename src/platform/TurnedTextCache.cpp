#include "platform/TurnedTextCache.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

std::string KeyOf(const std::string& text, const std::string& fontKey, int tenths) {
    std::string key;
    key.reserve(text.size() + fontKey.size() + 8);
    key += text;
    key += '\x1f';
    key += fontKey;
    key += '\x1f';
    key += std::to_string(tenths);
    return key;
}

// The smallest rectangle holding every covered pixel; blending skips the
// empty rest.
QRect CoveredRect(const QImage& coverage) {
    int left = coverage.width(), right = -1, top = coverage.height(), bottom = -1;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* line = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x) {
            if (line[x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

void TurnedTextCache::MakeRoom(std::size_t needed) {
    if (bytes_ + needed <= kBudget) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUse < frame_) {
            bytes_ -= static_cast<std::size_t>(it->second.image.sizeInBytes());
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

TurnedTextCache::Picture TurnedTextCache::Get(const std::string& utf8, const QFont& font, const std::string& fontKey,
                                              int tenths) {
    const std::string key = KeyOf(utf8, fontKey, tenths);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUse = frame_;
        return {&it->second.image, it->second.offset};
    }

    const QString text = QString::fromStdString(utf8);
    const QFontMetrics fm(font);
    const int width = fm.horizontalAdvance(text);
    const int height = fm.height();
    QTransform turn;
    turn.rotate(-tenths / 10.0);
    // Glyphs may stand out of their cell a little; half a cell height all
    // round is plenty.
    const int m = (height + 1) / 2;
    const QRect bounds = turn.mapRect(QRect(-m, -m, width + 2 * m, height + 2 * m));
    const std::size_t bytes = static_cast<std::size_t>(bounds.width()) * static_cast<std::size_t>(bounds.height());
    MakeRoom(bytes);
    if (bytes_ + bytes > kBudget) return {};

    Entry entry;
    QImage glyphs(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    entry.offset = bounds.topLeft();
    {
        QPainter painter(&glyphs);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.translate(-bounds.left(), -bounds.top());
        painter.rotate(-tenths / 10.0);
        painter.drawText(QPoint(0, fm.ascent()), text);
    }
    const QImage coverage = glyphs.convertToFormat(QImage::Format_Alpha8);
    const QRect covered = CoveredRect(coverage);
    entry.image = covered.isEmpty() ? QImage(1, 1, QImage::Format_Alpha8) : coverage.copy(covered);
    if (covered.isEmpty()) entry.image.fill(0);
    entry.offset += covered.topLeft();
    entry.lastUse = frame_;
    bytes_ += static_cast<std::size_t>(entry.image.sizeInBytes());
    auto [it, inserted] = entries_.emplace(key, std::move(entry));
    (void)inserted;
    return {&it->second.image, it->second.offset};
}
