#pragma once
// Where a screen saves a file it made for the learner: the Downloads folder, through the
// host's save_download (a unique name in that folder, never a path outside it). The
// composition root makes the one instance over the host commands and hands it down as a
// typed property; a test makes one over a folder of its own. Interface thread only.

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace ritmora::practice {

// The saved file's full path, or the host's failure text.
struct SavedDownload {
    std::optional<std::string> path;
    std::string failure;
};

class DownloadsFolder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root over the host commands")

public:
    using Save =
        std::function<SavedDownload(const std::string& name, std::span<const std::uint8_t> bytes)>;

    explicit DownloadsFolder(Save save, QObject* parent = nullptr)
        : QObject(parent)
        , save_(std::move(save)) {}

    SavedDownload save(const std::string& name, std::span<const std::uint8_t> bytes) const {
        return save_(name, bytes);
    }

private:
    Save save_;
};

} // namespace ritmora::practice
