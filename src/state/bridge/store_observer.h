#pragma once
// A QObject that follows one store: `changed` is emitted after every set of the store, and
// `revision` counts the changes so QML bindings re-read. It unsubscribes when destroyed, so it
// must not outlive its store. Interface thread only.

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace ritmora::state {

class StoreObserver : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    explicit StoreObserver(QObject* parent = nullptr)
        : QObject(parent) {}
    ~StoreObserver() override {
        if (unsubscribe_)
            unsubscribe_();
    }

    int revision() const { return revision_; }

signals:
    void changed();

protected:
    void watch(std::function<void()> unsubscribe) { unsubscribe_ = std::move(unsubscribe); }
    void announce() {
        ++revision_;
        emit changed();
    }

private:
    std::function<void()> unsubscribe_;
    int revision_ = 0;
};

} // namespace ritmora::state
