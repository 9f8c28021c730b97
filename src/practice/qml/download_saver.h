#pragma once
// The one way the practice screens save a file: to the Downloads folder through the host's
// save_download (a unique name there, nothing written anywhere else). Made once by the
// composition root over the host commands and handed to the screens that save, like the
// engine. Interface thread only.

#include "host/save_download.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace ritmora::practice {

class DownloadSaver : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root over the host commands")

public:
    explicit DownloadSaver(host::SaveDownload save, QObject* parent = nullptr)
        : QObject(parent)
        , save_(std::move(save)) {}

    // The saved file's full path, or the host's failure text.
    host::SavedFile save(const std::string& name, std::span<const std::uint8_t> bytes,
                         const std::string& mimeType) const {
        return save_(name, bytes, mimeType);
    }

private:
    host::SaveDownload save_;
};

} // namespace ritmora::practice
