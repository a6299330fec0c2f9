/*
 * Sends a notice over the D-Bus session bus as a `Notify` method call, without waiting for an
 * answer. `NotifyCall` builds the message, and `ShowOnDesktop` sends and releases it. The
 * arguments carry no names, so the order in which they are appended is the call's signature and
 * must stay.
 */
#include "platform/host/DesktopNotice.h"

#include <dbus/dbus.h>

#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Devaze::Platform {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kServicePath = "/org/freedesktop/Notifications";

/// libdbus aborts the process on a text that is not valid UTF-8.
void AppendText(DBusMessageIter& arguments, std::string_view text) {
    const std::string valid = Text::Encode(Text::Decode(text));
    // For a string, libdbus wants the address of the pointer to it, so the pointer needs a
    // variable of its own.
    const char* characters = valid.c_str();
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, static_cast<const void*>(&characters));
}

void AppendEmptyArray(DBusMessageIter& arguments, const char* itemType) {
    DBusMessageIter items;
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, itemType, &items);
    dbus_message_iter_close_container(&arguments, &items);
}

DBusMessage* NotifyCall(const ScheduledNotice& notice) {
    const dbus_uint32_t replacesNone = 0;
    const dbus_int32_t usualTimeout = -1;
    DBusMessage* call = dbus_message_new_method_call(kService, kServicePath, kService, "Notify");
    DBusMessageIter arguments;
    dbus_message_iter_init_append(call, &arguments);
    AppendText(arguments, "Pindorel");
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replacesNone);
    AppendText(arguments, "");  // icon
    AppendText(arguments, notice.title);
    // Ampersands are replaced first, or those that the second replacement brings in would be
    // escaped again.
    AppendText(arguments, Text::Replace(Text::Replace(notice.text, "&", "&amp;"), "<", "&lt;"));  // read as markup
    AppendEmptyArray(arguments, "s");                                                             // actions
    AppendEmptyArray(arguments, "{sv}");                                                          // hints
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &usualTimeout);
    return call;
}

}  // namespace

void ShowOnDesktop(const ScheduledNotice& notice) {
    // The connection is libdbus's shared one, which stays open: a service may drop the notices of a sender that left.
    DBusConnection* bus = dbus_bus_get(DBUS_BUS_SESSION, nullptr);
    if (!bus) return Log::Info("Sem serviço de notificações para mostrar: " + notice.title);
    // By default libdbus ends the process when its shared bus connection drops.
    dbus_connection_set_exit_on_disconnect(bus, false);

    DBusMessage* call = NotifyCall(notice);
    dbus_message_set_no_reply(call, true);
    dbus_connection_send(bus, call, nullptr);
    // Sending may only queue the message; the flush blocks until it is written out.
    dbus_connection_flush(bus);
    dbus_message_unref(call);
    dbus_connection_unref(bus);
}

}  // namespace Devaze::Platform
