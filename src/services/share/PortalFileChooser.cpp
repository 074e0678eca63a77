/*
 * Asks the desktop portal for one picture over D-Bus and blocks the calling thread until the
 * dialog is answered. PickOnePicture sets up a private main context and bus connection, subscribes
 * to the Response signal, sends the request built by Options, then runs a main loop. OnResponse
 * writes the result into the Wait on that thread's stack and stops the loop. The response code and
 * URI are then turned into an Answer, and everything is taken down in reverse order.
 */
#include "services/share/PortalFileChooser.h"

#include <gio/gio.h>

#include <atomic>
#include <string>

#include "core/log/Log.h"

namespace Prj::Util {

namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
// This limits only the OpenFile call itself; the wait for the player's choice afterwards has no
// limit.
constexpr int kCallTimeoutMs = 5000;  // the portal starts on demand; no answer by then: none runs

struct Wait {
    GMainLoop* loop = nullptr;
    bool answered = false;
    // Starts as 2, which PickOnePicture maps to Failed, so only a real response can mean picked or
    // cancelled.
    guint32 response = 2;
    std::string uri;
};

void OnResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* params,
                gpointer data) {
    auto* wait = static_cast<Wait*>(data);
    guint32 response = 2;
    GVariant* results = nullptr;
    g_variant_get(params, "(u@a{sv})", &response, &results);
    wait->response = response;
    const gchar** uris = nullptr;
    // "^a&s" allocates the array but borrows its strings from results. The URI is therefore copied
    // before results is released, and only the array is freed.
    if (results && g_variant_lookup(results, "uris", "^a&s", &uris) && uris && uris[0]) wait->uri = uris[0];
    g_free(uris);
    if (results) g_variant_unref(results);
    wait->answered = true;
    g_main_loop_quit(wait->loop);
}

// The variant returned is a floating reference that g_variant_new takes over in the call, so
// neither side unrefs it. The token is told apart by a counter: "harnok1", then "harnok2".
GVariant* Options(const std::string& token) {
    GVariantBuilder filter;
    g_variant_builder_init(&filter, G_VARIANT_TYPE("a(us)"));
    for (const char* type : {"image/png", "image/jpeg", "image/webp", "image/bmp", "image/gif"})
        g_variant_builder_add(&filter, "(us)", 1u, type);
    GVariantBuilder filters;
    g_variant_builder_init(&filters, G_VARIANT_TYPE("a(sa(us))"));
    g_variant_builder_add(&filters, "(s@a(us))", "Pictures", g_variant_builder_end(&filter));
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    g_variant_builder_add(&options, "{sv}", "modal", g_variant_new_boolean(TRUE));
    g_variant_builder_add(&options, "{sv}", "filters", g_variant_builder_end(&filters));
    return g_variant_builder_end(&options);
}

}  // namespace

PortalFileChooser::Answer PortalFileChooser::PickOnePicture() {
    static std::atomic<int> counter{0};
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    // Unavailable stands until the portal accepts the call, and it is the outcome that sends
    // FileChooser on to the command-line choosers.
    Answer answer{Outcome::Unavailable, {}};
    GError* error = nullptr;
    // A connection of our own, so the signal is delivered to this thread's context.
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    GDBusConnection* bus =
        address ? g_dbus_connection_new_for_address_sync(
                      address,
                      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                      nullptr, nullptr, &error)
                : nullptr;
    g_free(address);
    if (!bus) {
        core::Log::Info(std::string("picker: no session bus (") + (error ? error->message : "?") + ")");
        g_clear_error(&error);
    } else {
        const std::string token = "harnok" + std::to_string(++counter);
        Wait wait;
        wait.loop = g_main_loop_new(context, FALSE);
        // The answer comes as the Response signal of the request object, sent to this connection alone
        // (one request at a time), so any Request path matches.
        const guint subscription = g_dbus_connection_signal_subscribe(
            bus, kPortal, "org.freedesktop.portal.Request", "Response", nullptr, nullptr,
            G_DBUS_SIGNAL_FLAGS_NONE, OnResponse, &wait, nullptr);
        // The subscription is made before this call so that a quick response cannot be missed. The
        // reply holds just the request's object path, which is not needed as any path matches.
        GVariant* reply = g_dbus_connection_call_sync(
            bus, kPortal, kPortalPath, "org.freedesktop.portal.FileChooser", "OpenFile",
            g_variant_new("(ss@a{sv})", "", "Pick a face photo", Options(token)), G_VARIANT_TYPE("(o)"),
            G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
        if (!reply) {
            core::Log::Info(std::string("picker: no desktop portal (") + (error ? error->message : "?") +
                            ")");
            g_clear_error(&error);
        } else {
            g_variant_unref(reply);
            // A quit sent before the loop runs would have no effect, so the flag is checked first.
            if (!wait.answered) g_main_loop_run(wait.loop);  // the player takes their time
            if (wait.response == 0 && !wait.uri.empty()) {
                gchar* file = g_filename_from_uri(wait.uri.c_str(), nullptr, nullptr);
                answer = file ? Answer{Outcome::Picked, file} : Answer{Outcome::Failed, {}};
                g_free(file);
            } else {
                answer.outcome = wait.response == 1 ? Outcome::Cancelled : Outcome::Failed;
            }
        }
        // wait lives on this stack and is the callback's data, so the subscription ends before the
        // loop and the connection go.
        g_dbus_connection_signal_unsubscribe(bus, subscription);
        g_main_loop_unref(wait.loop);
        g_dbus_connection_close_sync(bus, nullptr, nullptr);
        g_object_unref(bus);
    }
    // Push and pop must pair up on the same thread, and the context is popped before its last
    // reference here is dropped.
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    return answer;
}

}  // namespace Prj::Util
