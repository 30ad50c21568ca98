/*
 * Sends requests through `QtNetwork` to an httplib server in the same process and checks the
 * replies. The fixture binds a free port, sets up one handler per case and serves on a thread of
 * its own. Tests go through `Fetch`, which awaits the exchange, except the last one, which keeps
 * an exchange open and drops it.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "platform/Platform.h"
#include "platform/QtSystem.h"

namespace {

using httplib::Request;
using httplib::Response;

struct Http : testing::Test {
    Http() {
        Platform::Start(Platform::Display::None);
        server.Post("/form", [](const Request& request, Response& response) {
            const auto file = request.get_file_value("picture");
            response.status = 201;
            response.body = request.get_header_value("X-Token") + "|" + request.get_file_value("name").content + "|" +
                            file.filename + "|" + file.content_type + "|" + file.content;
        });
        server.Delete("/locked", [](const Request&, Response& response) {
            response.status = 401;
            response.body = "why";
        });
        server.Get("/long", [](const Request&, Response& response) { response.body = std::string(100'000, 'x'); });
        // Holds the request until the destructor sets `end`, so no reply arrives while a test
        // runs.
        server.Get("/never", [this](const Request&, Response&) { ended.wait(); });
        server.Get("/away", [this](const Request&, Response& response) {
            // `localhost` leads to this same server, but differs from the host in `Url`, which
            // makes the redirect a foreign one.
            response.set_redirect("http://localhost:" + std::to_string(port) + "/long");
        });
        // The wait below matters for the teardown: httplib's `stop` does nothing to a server that
        // is not yet running, and `join` would then hang.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        // Must come first: a handler still waiting in "/never" would keep the server's thread from
        // ending.
        end.set_value();
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    HttpResponse Fetch(const HttpRequest& request) { return network.Send(request)->Await(); }

    QtNetwork network;
    httplib::Server server;
    // Bound while the members are initialised, so `Url` and the redirect have their port before
    // anything is served.
    int port = server.bind_to_any_port("127.0.0.1");
    std::promise<void> end;
    std::shared_future<void> ended = end.get_future();
    std::thread thread;
};

TEST_F(Http, FormsHeadersAndStatusesGetThrough) {
    // The length is spelled out because of the zero byte; without it the string would end after 4
    // of its 7 bytes.
    const std::string bytes("\x89PNG\0\r\n", 7);
    const std::vector<HttpRequest::FormPart> form{{"name", "Żółw"}, {"picture", bytes, "a.png", "image/png"}};
    const HttpResponse created = Fetch({Url("/form"), "POST", {{"X-Token", "secret"}}, form});
    EXPECT_EQ(created.status, 201) << created.error;
    EXPECT_EQ(created.body, "secret|Żółw|a.png|image/png|" + bytes);

    const HttpResponse refused = Fetch({Url("/locked"), "DELETE"});
    EXPECT_EQ(refused.status, 401) << refused.error;
    EXPECT_EQ(refused.body, "why");
    EXPECT_EQ(Fetch({.url = Url("/away"), .followsForeignRedirects = true}).body.size(), 100'000u);
}

TEST_F(Http, WhatGivesNoWholeReplyIsANetworkError) {
    // In turn: a time-out, 100,000 bytes against a limit of 1000, a foreign redirect without
    // leave, a line break inside a header, a port where no server is expected, and a scheme other
    // than HTTP.
    const HttpRequest requests[] = {
        {.url = Url("/never"), .timeoutSeconds = 0.1f},
        {.url = Url("/long"), .maxReplyBytes = 1000},
        {.url = Url("/away")},
        {.url = Url("/long"), .headers = {{"X-Token", "a\r\nX-Other: b"}}},
        {.url = "http://127.0.0.1:1/"},
        {.url = "file:///etc/hostname"},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.IsNetworkError() && response.body.empty() && !response.error.empty()) << request.url;
    }
}

TEST_F(Http, AnExchangeRunsBesideTheGameAndCanBeDropped) {
    // Neither a reply nor the time-out can end this exchange, so it is still open when it is
    // destroyed, ahead of the fixture.
    const auto exchange = network.Send({.url = Url("/never"), .timeoutSeconds = 3600});
    EXPECT_FALSE(exchange->IsDone());
}

}  // namespace
