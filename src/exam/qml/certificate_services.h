#pragma once
// What the certificate screen needs of the program beyond the learner's records: saving a file
// into the Downloads folder, showing a saved file in the file manager, and the store that keeps
// the chosen theme. The composition root makes it over the host commands and the persistent
// store; the screen gets it as a required property. Interface thread only.

#include "host/save_download.h"
#include "state/key_value_store.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <string>

namespace ritmora::exam {

class CertificateServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root over the host commands")

public:
    // Shows a file save() gave; a failure is not shown.
    using Reveal = std::function<void(const std::string& path)>;

    CertificateServices(ritmora::host::SaveDownload save, Reveal reveal,
                        ritmora::state::KeyValueStore& storage, QObject* parent = nullptr)
        : QObject(parent)
        , save_(std::move(save))
        , reveal_(std::move(reveal))
        , storage_(&storage) {}

    const ritmora::host::SaveDownload& save() const { return save_; }
    void reveal(const std::string& path) const {
        if (reveal_)
            reveal_(path);
    }
    ritmora::state::KeyValueStore& storage() const { return *storage_; }

private:
    ritmora::host::SaveDownload save_;
    Reveal reveal_;
    ritmora::state::KeyValueStore* storage_;
};

} // namespace ritmora::exam
