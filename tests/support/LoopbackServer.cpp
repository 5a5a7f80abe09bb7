/*
 * Answers HTTP requests on a thread of its own, one connection after another. The constructor
 * binds and listens before it starts the thread, so clients can connect as soon as it returns.
 * Serve reads each request's target, records it under the mutex and sends what the handler gives
 * back. The destructor ends the accept loop and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <cstdlib>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <netinet/in.h>
#include <unistd.h>

namespace {

std::string ReadTarget(int connection) {
    std::string head;
    // Reads byte by byte up to the blank line, or until the client hangs up. "GET /a?b=1 HTTP/1.1"
    // yields "/a?b=1".
    for (char c = 0; !head.ends_with("\r\n\r\n") && recv(connection, &c, 1, 0) == 1;) head += c;
    std::string method;
    std::string target;
    std::istringstream(head) >> method >> target;
    return target;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : mHandler(std::move(handler)), mListener(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);  // A proxy of the developer's could not reach us.

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at 0, so the system picks a free one, and getsockname reads it back for
    // the origin.
    if (bind(mListener, generic, size) != 0 || listen(mListener, SOMAXCONN) != 0 ||
        getsockname(mListener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    mOrigin = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    mThread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Shutting the listener down makes the blocked accept fail, which ends Serve. It is closed
    // only after the join, so the thread never uses a descriptor that has been given away.
    shutdown(mListener, SHUT_RDWR);
    mThread.join();
    close(mListener);
}

std::string LoopbackServer::Reply(std::string_view body, int status, std::string_view headerLines) {
    // Each of the extra header lines must bring its own "\r\n"; the one after them makes the blank
    // line before the body.
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status, body.size(),
                       headerLines, body);
}

std::vector<std::string> LoopbackServer::Targets() const {
    const std::lock_guard lock(mMutex);
    return mTargets;
}

void LoopbackServer::Serve() {
    std::vector<int> unanswered;
    for (int connection = 0; (connection = accept(mListener, nullptr, nullptr)) >= 0;) {
        const std::string target = ReadTarget(connection);
        {
            // The lock is released before the handler runs, so the handler may call Targets itself
            // and finds the current request there.
            const std::lock_guard lock(mMutex);
            mTargets.push_back(target);
        }
        const std::string reply = mHandler(target);
        if (reply.empty()) {
            unanswered.push_back(connection);
            continue;
        }
        // With MSG_NOSIGNAL, a client that has already gone causes an error instead of a SIGPIPE
        // that would end the process.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
    }
    for (const int connection : unanswered) close(connection);
}
