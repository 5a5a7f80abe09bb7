/*
 * Shows desktop notifications and learns of clicks on them over a private D-Bus session
 * connection. Notify sends one method call, blocks for the reply and returns the number in it;
 * TakeClicks empties the connection's queue and returns the numbers carried by ActionInvoked
 * signals. A caller compares the two to find out which of its notifications was clicked. Without a
 * connection, both return an empty result at once.
 */
#include "platform/sdk/standins/DesktopBus.h"

#include <array>

#include <dbus/dbus.h>

#include "platform/Device.h"

namespace Sdk {
namespace {

constexpr auto SERVICE = "org.freedesktop.Notifications";
constexpr auto OBJECT = "/org/freedesktop/Notifications";
constexpr int REPLY_MILLISECONDS = 2000;

using Message = std::unique_ptr<DBusMessage, decltype([](DBusMessage* message) { dbus_message_unref(message); })>;

// Reads just the first argument, since libdbus ignores any that follow. That suits both the reply
// to Notify and the ActionInvoked signal, where the action's name comes after the number.
std::optional<std::uint32_t> FirstNumberOf(DBusMessage& message) {
    std::uint32_t number = 0;
    if (!dbus_message_get_args(&message, nullptr, DBUS_TYPE_UINT32, &number, DBUS_TYPE_INVALID)) return std::nullopt;
    return number;
}

Message NotifyCall(const char* title, const char* text) {
    const std::string product(Device::PRODUCT_NAME);
    const char* application = product.c_str();
    const char* icon = "";
    // Zero asks for a new notification; another number would replace the one that bears it.
    const std::uint32_t replaces = 0;
    // The action named "default" is the click on the notification itself.
    std::array actions = {"default", "Play"};
    const char** firstAction = actions.data();
    const std::int32_t desktopsTimeout = -1;

    Message call(dbus_message_new_method_call(SERVICE, OBJECT, SERVICE, "Notify"));
    // The service expects the arguments in this order. libdbus takes the address of each value, so
    // even a string is passed as a pointer to its pointer.
    dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &application, DBUS_TYPE_UINT32, &replaces, DBUS_TYPE_STRING,
                             &icon, DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING, &text, DBUS_TYPE_ARRAY,
                             DBUS_TYPE_STRING, &firstAction, static_cast<int>(actions.size()), DBUS_TYPE_INVALID);
    DBusMessageIter arguments, hints;
    dbus_message_iter_init_append(call.get(), &arguments);
    // The hints are empty, but the dictionary must still be opened and closed, or the call would
    // not have the signature the service expects. The variadic append cannot write a dictionary,
    // hence the iterator.
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints);
    dbus_message_iter_close_container(&arguments, &hints);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &desktopsTimeout);
    return call;
}

}  // namespace

void DesktopBus::Closer::operator()(DBusConnection* connection) const {
    // libdbus requires a private connection to be closed before its last reference is dropped.
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

DesktopBus::DesktopBus() : mConnection(dbus_bus_get_private(DBUS_BUS_SESSION, nullptr)) {
    if (!mConnection) return;
    // A bus connection ends the whole process when the bus goes away, unless this is turned off.
    dbus_connection_set_exit_on_disconnect(mConnection.get(), false);
    // Broadcast signals arrive only if a rule asks for them. With no error to fill in, the rule is
    // sent without waiting for the bus to answer.
    dbus_bus_add_match(mConnection.get(), "type='signal',sender='org.freedesktop.Notifications',member='ActionInvoked'",
                       nullptr);
}

std::optional<std::uint32_t> DesktopBus::Notify(const std::string& title, const std::string& text) {
    if (!mConnection) return std::nullopt;
    const Message call = NotifyCall(title.c_str(), text.c_str());
    // Blocks for up to two seconds. An error reply or a timeout gives null; signals that arrive
    // meanwhile stay queued for TakeClicks.
    const Message reply(
        dbus_connection_send_with_reply_and_block(mConnection.get(), call.get(), REPLY_MILLISECONDS, nullptr));
    return reply ? FirstNumberOf(*reply) : std::nullopt;
}

std::vector<std::uint32_t> DesktopBus::TakeClicks() {
    std::vector<std::uint32_t> clicks;
    if (!mConnection) return clicks;
    // With a timeout of zero this takes in what has already arrived and does not wait.
    dbus_connection_read_write(mConnection.get(), 0);
    while (const Message message{dbus_connection_pop_message(mConnection.get())}) {
        if (!dbus_message_is_signal(message.get(), SERVICE, "ActionInvoked")) continue;
        if (const auto number = FirstNumberOf(*message)) clicks.push_back(*number);
    }
    return clicks;
}

}  // namespace Sdk
