#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Asynchronous HTTP GET, for the main thread.
namespace Http {

struct Response {
    /// Why no whole reply arrived; empty when one did, whatever its status. It never quotes the address, which may
    /// hold a key, so it is safe to log.
    std::string Error = {};
    int Status = 0;
    std::string Body = {};

    bool Arrived() const { return Error.empty(); }
    bool Succeeded() const { return Arrived() && Status >= 200 && Status < 300; }
};

struct Limits {
    std::chrono::milliseconds Time = std::chrono::seconds(15);
    std::size_t BodyBytes = 1 << 20;
};

/// One GET of an http or https address (certificates are verified), or of an embedded service. It moves on only inside
/// IsDone, which never blocks; destroying it abandons it.
///
///     Http::Request request(url);
///     while (!request.IsDone()) co_await NextFrame();
///     if (request.Result().Arrived()) ...
class Request {
public:
    explicit Request(std::string url, Limits limits = {});
    ~Request();

    bool IsDone();
    /// Throws until IsDone has returned true.
    const Response& Result() const { return mResult.value(); }

private:
    class Transfer;

    std::string mUrl;
    Limits mLimits;
    std::unique_ptr<Transfer> mTransfer;
    std::optional<Response> mResult;
};

/// Given the path and query of a request, returns the reply, or nothing to be asked again at the next poll.
using Service = std::function<std::optional<Response>(std::string_view target)>;

/// Answers every request to `origin`, such as "embedded://time", inside this process. An empty service removes it.
void Embed(const std::string& origin, Service service);

/// Escapes every byte but letters, digits and "-._~", for use as one value in a query or a mail link.
std::string PercentEncode(std::string_view text);

}  // namespace Http
