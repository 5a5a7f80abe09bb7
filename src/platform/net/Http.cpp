/*
 * Fetches an address over HTTP without blocking: the caller polls `IsDone`, and each call moves
 * the transfer on until a `Response`, holding either a reply or an error text, is kept in
 * `mResult`. An origin registered through `Embed` is answered by its function within the process
 * instead of by curl. The table of services is shared by all requests and has no lock, so `Embed`
 * and `IsDone` must not run at the same time on different threads.
 */
#include "platform/Http.h"

#include <algorithm>
#include <map>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/Device.h"

namespace Http {
namespace {

constexpr long MAX_REDIRECTS = 5;

std::map<std::string, Service, std::less<>> sServices;

/// The length of the scheme, host and port at the front of an address.
std::size_t OriginLength(std::string_view url) {
    constexpr std::string_view SEPARATOR = "://";
    const std::size_t schemeEnd = url.find(SEPARATOR);
    if (schemeEnd == std::string_view::npos) return 0;
    return std::min(url.find_first_of("/?#", schemeEnd + SEPARATOR.size()), url.size());
}

}  // namespace

// One easy handle driven by a multi handle of its own, so that `Poll` does its share of work and
// returns. curl keeps a pointer to this object for `Receive`, so it must stay at one address.
class Request::Transfer {
public:
    Transfer(const std::string& url, const Limits& limits) : mBodyLimit(limits.BodyBytes) {
        CURL* easy = mEasy.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // curl copies its string options, so this temporary may die at the end of the statement.
        curl_easy_setopt(easy, CURLOPT_USERAGENT,
                         fmt::format("{}/{}", Device::PRODUCT_NAME, Device::Version()).c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began under https may not be redirected to plain http.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http://") ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // curl takes 0 as no time limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.Time.count()));
        // Without this, giving up on a slow name lookup waits for it, and the frame with it.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        mIsStarted = curl_multi_add_handle(mMulti.get(), easy) == CURLM_OK;
    }

    // The easy handle must leave the multi handle before either is cleaned up.
    ~Transfer() { curl_multi_remove_handle(mMulti.get(), mEasy.get()); }

    std::optional<Response> Poll() {
        int count = 0;
        if (!mIsStarted || curl_multi_perform(mMulti.get(), &count) != CURLM_OK) {
            return Response{.Error = "The HTTP client failed"};
        }
        // There is one transfer, so the first message is its end. Reading takes it off the queue,
        // and a later `Poll` would find none; `IsDone` therefore keeps the result and polls no
        // more.
        const CURLMsg* message = curl_multi_info_read(mMulti.get(), &count);
        if (!message) return std::nullopt;
        if (message->data.result == CURLE_WRITE_ERROR) return Response{.Error = "The reply is too large"};
        if (message->data.result != CURLE_OK) return Response{.Error = curl_easy_strerror(message->data.result)};

        long status = 0;
        curl_easy_getinfo(mEasy.get(), CURLINFO_RESPONSE_CODE, &status);
        // An HTTP status such as 404 arrives here as a reply, not as an `Error`.
        return Response{.Status = static_cast<int>(status), .Body = std::move(mBody)};
    }

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // curl delivers the body in pieces. With a limit of 1000 and 900 bytes held, a piece of
        // 100 fits and one of 101 ends the transfer with `CURLE_WRITE_ERROR`, which `Poll` turns
        // into its message.
        if (self.mBody.size() + size > self.mBodyLimit) return CURL_WRITEFUNC_ERROR;
        self.mBody.append(data, size);
        return size;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mEasy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> mMulti{curl_multi_init(), curl_multi_cleanup};
    std::size_t mBodyLimit;
    std::string mBody;
    bool mIsStarted = false;
};

Request::Request(std::string url, Limits limits) : mUrl(std::move(url)), mLimits(limits) {}

Request::~Request() = default;

bool Request::IsDone() {
    if (mResult) return true;

    const std::string_view url = mUrl;
    const std::size_t split = OriginLength(url);
    if (const auto embedded = sServices.find(url.substr(0, split)); embedded != sServices.end()) {
        const Service service = embedded->second;  // It may replace itself.
        mResult = service(url.substr(split));
    } else {
        // Nothing is sent, and no time runs, before the first `IsDone`.
        if (!mTransfer) mTransfer = std::make_unique<Transfer>(mUrl, mLimits);
        mResult = mTransfer->Poll();
    }
    if (mResult) mTransfer.reset();
    return mResult.has_value();
}

void Embed(const std::string& origin, Service service) {
    if (service) {
        // The key must match what `OriginLength` cuts off, so it has no slash at its end.
        sServices[origin] = std::move(service);
    } else {
        sServices.erase(origin);
    }
}

std::string PercentEncode(std::string_view text) {
    if (text.empty()) return {};  // A length of 0 would tell curl to look for a terminator.
    // The buffer is curl's and goes back through `curl_free`. The text `a b` becomes `a%20b`.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::length_error("the text is too long to encode");
    return escaped.get();
}

}  // namespace Http
