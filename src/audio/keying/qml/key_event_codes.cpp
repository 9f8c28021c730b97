#include "audio/keying/qml/key_event_codes.h"

#include "audio/keying/native_key_codes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>

namespace ritmora::audio {

std::optional<std::string_view> keyCodeOf(const QKeyEvent& event) {
#if defined(Q_OS_WIN)
    return codeOfWindowsScanCode(event.nativeScanCode());
#elif defined(Q_OS_MACOS)
    return codeOfMacVirtualKey(event.nativeVirtualKey());
#else
    // xcb and Wayland both report the XKB key code as the native scan code.
    return codeOfXkbKeycode(event.nativeScanCode());
#endif
}

ModifierSet heldModifiers(const QKeyEvent& event, std::optional<std::string_view> code) {
    const Qt::KeyboardModifiers mods = event.modifiers();
#if defined(Q_OS_MACOS)
    // Qt reports the Command key as Control on the Mac unless told not to.
    const bool swapped = !QCoreApplication::testAttribute(Qt::AA_MacDontSwapCtrlAndMeta);
#else
    const bool swapped = false;
#endif
    ModifierSet held;
    if (mods & Qt::ControlModifier)
        held.add(swapped ? Modifier::Meta : Modifier::Ctrl);
    if (mods & Qt::MetaModifier)
        held.add(swapped ? Modifier::Ctrl : Modifier::Meta);
    if (mods & Qt::AltModifier)
        held.add(Modifier::Alt);
    if (mods & Qt::ShiftModifier)
        held.add(Modifier::Shift);
    if (code) {
        if (const auto own = modifierOfCode(*code)) {
            if (event.type() == QEvent::KeyRelease)
                held.remove(*own);
            else
                held.add(*own);
        }
    }
    return held;
}

bool isTextEntryTarget(const QObject* target) {
    if (!target)
        return false;
    // TextField and TextInput; TextArea and TextEdit unless read-only.
    if (target->inherits("QQuickTextInput"))
        return true;
    if (target->inherits("QQuickTextEdit"))
        return !target->property("readOnly").toBool();
    const auto* item = qobject_cast<const QQuickItem*>(target);
    // Any other item that takes text from the input method is editable text.
    if (item && (item->flags() & QQuickItem::ItemAcceptsInputMethod))
        return true;
    for (; item; item = item->parentItem())
        if (item->inherits("QQuickComboBox"))
            return true;
    return false;
}

KeyStroke strokeOf(const QKeyEvent& event, std::optional<std::string_view> code,
                   const QObject* target) {
    return KeyStroke{code.value_or(std::string_view{}), heldModifiers(event, code),
                     event.isAutoRepeat(), isTextEntryTarget(target)};
}

} // namespace ritmora::audio
