#include "app/QtResources.h"

#include <string>

#include <QFile>
#include <QString>

#include "app/Clanguage.h"
#include "platform/JpegDecoder.h"

namespace {

std::string ReadResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

RasterImage DecodeResource(const QString& path)
{
    const std::string bytes = ReadResource(path);
    RasterImage image;
    if (!DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), image))
        return RasterImage();
    return image;
}

}  // namespace

void InstallQtResourceReaders()
{
    cLanguage::SetResourceReader([](const std::string& name) -> std::string {
        if (name == "ID_LANG_DE")
            return ReadResource(QStringLiteral(":/lang_de.txt"));
        if (name == "ID_LANG_EN")
            return ReadResource(QStringLiteral(":/lang_en.txt"));
        return std::string();
    });
}

const RasterImage& WatermarkImage()
{
    static const RasterImage image = DecodeResource(QStringLiteral(":/watermark.jpg"));
    return image;
}

const RasterImage& LogoImage()
{
    static const RasterImage image = DecodeResource(QStringLiteral(":/logo.jpg"));
    return image;
}
