/*
 * Checks requests against a small local server and against a service embedded in the process. A
 * request runs in the background and is polled with IsDone until its Result can be read. Failures
 * come back as a response that has not arrived, not as an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Http.h"
#include "support/LoopbackServer.h"
#include "support/ScratchFolder.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

Http::Response Fetch(const std::string& url, Http::Limits limits = {}) {
    Http::Request request(url, limits);
    while (!request.IsDone()) std::this_thread::sleep_for(1ms);
    return request.Result();
}

TEST(Http, FollowsARedirectAndHandsOverAReplyOfAnyStatus) {
    const LoopbackServer server([](const std::string& target) {
        return target == "/new" ? LoopbackServer::Reply("gone", 404)
                                : LoopbackServer::Reply("", 302, "Location: /new\r\n");
    });
    // The escaped slash must reach the server as %2F, not decoded.
    const Http::Response response = Fetch(server.Origin() + "/old?zone=a%2Fb");
    EXPECT_TRUE(response.Arrived());
    // A 404 is still a reply: it has arrived, with status and body, but has not succeeded.
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.Status, 404);
    EXPECT_EQ(response.Body, "gone");
    EXPECT_THAT(server.Targets(), ElementsAre("/old?zone=a%2Fb", "/new"));
}

TEST(Http, EveryFailureEndsTheRequestWithoutQuotingItsAddress) {
    const ScratchFolder folder;
    const std::string localFile = "file://" + folder.Write("private", "text").string();
    const LoopbackServer server([&](const std::string& target) -> std::string {
        if (target.starts_with("/large")) return LoopbackServer::Reply(std::string(101, 'x'));
        // Promises nine bytes and delivers four.
        if (target.starts_with("/cut")) return "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf";
        if (target.starts_with("/loop")) return LoopbackServer::Reply("", 302, "Location: /loop\r\n");
        if (target.starts_with("/local")) return LoopbackServer::Reply("", 302, "Location: " + localFile + "\r\n");
        return "";
    });
    const std::string& origin = server.Origin();
    for (const std::string& url : {origin + "/large", origin + "/cut", origin + "/loop", origin + "/local",
                                   origin + "/silent", localFile, std::string("://")}) {
        // The large body is 101 bytes, one over this limit. The short time keeps a server that
        // never finishes from holding up the test.
        const Http::Response response = Fetch(url + "?key=SECRET", {.Time = 300ms, .BodyBytes = 100});
        EXPECT_FALSE(response.Arrived()) << url;
        EXPECT_EQ(response.Body, "") << url;
        EXPECT_THAT(response.Error, Not(HasSubstr("SECRET")));
    }
}

TEST(Http, AnEmbeddedServiceTakesExactlyItsOriginAndMayAnswerLate) {
    bool isReady = false;
    Http::Embed("embedded://time", [&](std::string_view target) -> std::optional<Http::Response> {
        // An empty optional means not yet, and the request asks again when it is next polled.
        if (!isReady) return std::nullopt;
        return Http::Response{.Status = 200, .Body = std::string(target)};
    });
    Http::Request request("embedded://time/now?x=1");
    EXPECT_FALSE(request.IsDone());
    isReady = true;
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Result().Body, "/now?x=1");
    // This address begins with the embedded origin's text but names another host, so a mere prefix
    // match would wrongly accept it.
    EXPECT_FALSE(Fetch("embedded://timely/now").Arrived());
    // The handler refers to a local variable, so it must be removed before the test returns.
    Http::Embed("embedded://time", {});
}

TEST(Http, PercentEncodingLeavesNothingThatCouldEndAValue) {
    // The accented letter is two bytes in UTF-8, and each is escaped by itself.
    EXPECT_EQ(Http::PercentEncode("a-Z_9.~ &=?%+\n\xC3\xA9"), "a-Z_9.~%20%26%3D%3F%25%2B%0A%C3%A9");
}

}  // namespace
