#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A small web server on 127.0.0.1, on a free port and its own thread, for testing the real HTTP path.
class LoopbackServer {
public:
    /// Given a request's path and query, returns the bytes to send before hanging up: usually a Reply. When they are
    /// empty the connection is left open and unanswered. It runs on the server's thread.
    using Handler = std::function<std::string(const std::string& target)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    static std::string Reply(std::string_view body, int status = 200, std::string_view headerLines = "");

    /// Such as "http://127.0.0.1:40123".
    const std::string& Origin() const { return mOrigin; }
    /// The path and query of every request so far.
    std::vector<std::string> Targets() const;

private:
    void Serve();

    Handler mHandler;
    int mListener;
    std::string mOrigin;
    mutable std::mutex mMutex;
    std::vector<std::string> mTargets;
    std::thread mThread;
};
