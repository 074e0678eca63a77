// The desktop portal's file chooser against a stand-in portal on a private session bus (a dbus-daemon
// started by the test): the picked file's path, a cancel, and no portal at all.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

#include "services/share/PortalFileChooser.h"
#include "support/ScopedEnv.h"

// POSIX leaves this declaration to the program. It is passed on so that the daemon inherits the
// test's environment.
extern char** environ;

namespace {

using Prj::Util::PortalFileChooser;

// A dbus-daemon of the test's own; its address, empty when it cannot start.
class PrivateBus {
public:
    // Starts the daemon with its standard output on a pipe and reads the bus address it prints
    // there. Any failure leaves address_ empty, which makes the fixture skip its tests.
    PrivateBus() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        // Named strings, because argv needs pointers to writable characters that stay valid during
        // the spawn.
        std::string a0 = "dbus-daemon", a1 = "--session", a2 = "--nofork", a3 = "--print-address";
        char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), nullptr};
        const bool started = posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its write end before reading. Otherwise a daemon that exits without
        // printing would leave the read below waiting for ever.
        close(fds[1]);
        if (started) {
            char buf[512];
            // Blocks until the daemon prints, so this is also the wait for the bus to have an
            // address.
            const ssize_t n = read(fds[0], buf, sizeof buf - 1);
            if (n > 0) address_.assign(buf, static_cast<size_t>(n));
            while (!address_.empty() && address_.back() == '\n') address_.pop_back();
        } else {
            // After a failed spawn the pid is not specified; zero keeps the destructor from
            // signalling some other process.
            pid_ = 0;
        }
        close(fds[0]);
    }
    ~PrivateBus() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Collects the child's exit status, so no zombie process stays behind.
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& address() const { return address_; }

private:
    pid_t pid_ = 0;
    std::string address_;
};

// Owns org.freedesktop.portal.Desktop on the bus and answers OpenFile with `response` and `uri`, on a
// thread of its own.
class StandInPortal {
public:
    StandInPortal(const std::string& address, guint32 response, std::string uri)
        : response_(response), uri_(std::move(uri)) {
        context_ = g_main_context_new();
        loop_ = g_main_loop_new(context_, FALSE);
        thread_ = std::thread([this, address] {
            // GDBus calls a registered object's handler in the context that was the thread's
            // default at registration. Pushing this one first makes OnCall run on this thread,
            // while the test's thread is blocked in the chooser.
            g_main_context_push_thread_default(context_);
            // A connection of its own to the given address. The message-bus flag makes it say
            // hello to the daemon, which it must do before it can ask for a name.
            bus_ = g_dbus_connection_new_for_address_sync(
                address.c_str(),
                static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, nullptr);
            static const char* kXml =
                "<node><interface name='org.freedesktop.portal.FileChooser'><method name='OpenFile'>"
                "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='a{sv}' "
                "direction='in'/>"
                "<arg type='o' direction='out'/></method></interface></node>";
            GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kXml, nullptr);
            static const GDBusInterfaceVTable vtable = {&StandInPortal::OnCall, nullptr, nullptr, {}};
            g_dbus_connection_register_object(bus_, "/org/freedesktop/portal/desktop", info->interfaces[0],
                                              &vtable, this, nullptr, nullptr);
            // Registration holds its own reference to the interface description, so the parsed
            // node can go.
            g_dbus_node_info_unref(info);
            // The name is requested only after the object is registered, so a caller that can see
            // the portal can also call OpenFile on it.
            GVariant* owned = g_dbus_connection_call_sync(
                bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                g_variant_new("(su)", "org.freedesktop.portal.Desktop", 0u), nullptr, G_DBUS_CALL_FLAGS_NONE,
                -1, nullptr, nullptr);
            if (owned) g_variant_unref(owned);
            // The constructor spins until this is set, so no test can look for the portal before
            // its name was requested. A call that arrives before the loop runs waits in the
            // context.
            ready_ = true;
            g_main_loop_run(loop_);
            g_dbus_connection_close_sync(bus_, nullptr, nullptr);
            g_object_unref(bus_);
            g_main_context_pop_thread_default(context_);
        });
        while (!ready_) std::this_thread::yield();
    }
    ~StandInPortal() {
        // The quit is queued to the loop's thread, which holds the context, and runs from inside
        // the loop. Quitting directly could come before g_main_loop_run and be lost.
        g_main_context_invoke(
            context_,
            [](gpointer loop) {
                g_main_loop_quit(static_cast<GMainLoop*>(loop));
                return G_SOURCE_REMOVE;
            },
            loop_);
        // The thread still uses the loop and the context, so both are released only after it has
        // ended.
        thread_.join();
        g_main_loop_unref(loop_);
        g_main_context_unref(context_);
    }

private:
    // Follows the portal's two steps: the call returns at once with the path of a request object,
    // and the outcome comes later as a Response signal from that path. The path is the same
    // whatever options the caller sent.
    static void OnCall(GDBusConnection* bus, const gchar* sender, const gchar*, const gchar*, const gchar*,
                       GVariant*, GDBusMethodInvocation* call, gpointer data) {
        auto* self = static_cast<StandInPortal*>(data);
        const char* request = "/org/freedesktop/portal/desktop/request/test/1";
        g_dbus_method_invocation_return_value(call, g_variant_new("(o)", request));
        GVariantBuilder results;
        g_variant_builder_init(&results, G_VARIANT_TYPE("a{sv}"));
        // Without a uri the results stay empty, as for a cancelled dialog.
        if (!self->uri_.empty()) {
            const gchar* uris[] = {self->uri_.c_str(), nullptr};
            g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, 1));
        }
        // Addressed to the caller's unique name, so no other connection on the bus is sent it.
        g_dbus_connection_emit_signal(
            bus, sender, request, "org.freedesktop.portal.Request", "Response",
            g_variant_new("(u@a{sv})", self->response_, g_variant_builder_end(&results)), nullptr);
    }

    guint32 response_;
    std::string uri_;
    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    GDBusConnection* bus_ = nullptr;
    std::atomic<bool> ready_{false};
    std::thread thread_;
};

class PortalChooser : public testing::Test {
protected:
    void SetUp() override {
        if (bus.address().empty()) GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    }
    PrivateBus bus;
    // Must be declared after bus, because its initialiser reads the daemon's address.
    testsupport::ScopedEnv session{"DBUS_SESSION_BUS_ADDRESS", bus.address().c_str()};
};

TEST_F(PortalChooser, ThePickedFileComesBackAsAPathAndACancelAsACancel) {
    {
        StandInPortal portal(bus.address(), 0, "file:///home/someone/Pictures/me%20and%20my%20dog.jpg");
        const PortalFileChooser::Answer a = PortalFileChooser::PickOnePicture();
        EXPECT_EQ(a.outcome, PortalFileChooser::Outcome::Picked);
        EXPECT_EQ(a.path, "/home/someone/Pictures/me and my dog.jpg");
    }
    {
        // Response 1 means the user cancelled.
        StandInPortal portal(bus.address(), 1, "");
        EXPECT_EQ(PortalFileChooser::PickOnePicture().outcome, PortalFileChooser::Outcome::Cancelled);
    }
}

TEST_F(PortalChooser, WithoutAPortalOnTheBusItIsUnavailable) {
    // The bus is running but nobody owns the portal's name, which must not be mistaken for a
    // cancel.
    EXPECT_EQ(PortalFileChooser::PickOnePicture().outcome, PortalFileChooser::Outcome::Unavailable);
}

}  // namespace
