#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
    /// A field of a multipart form; with a file name, a file.
    struct FormPart {
        std::string name;
        std::string content;
        std::string fileName;
        std::string contentType;
    };

    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    /// Sent as multipart/form-data, in this order. Without it the request has no body.
    std::optional<std::vector<FormPart>> form;
    /// For the whole exchange.
    float timeoutSeconds = 60;
    /// A longer reply fails the exchange.
    std::size_t maxReplyBytes = 16 << 20;
    /// Redirects stay on the same origin, so that headers reach nobody else, unless this is set. None ever leads from
    /// HTTPS to HTTP.
    bool followsForeignRedirects = false;
};

struct HttpResponse {
    /// No whole reply came: no connection, a bad certificate, the time-out or the size limit.
    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }

    int status = 0;
    std::string body;
    /// Why there is no reply.
    std::string error;
};

/// A request under way. Destroying it cancels it. This form has its response from the start.
class HttpExchange {
public:
    explicit HttpExchange(HttpResponse response = {}) : response(std::move(response)) {}
    virtual ~HttpExchange() = default;

    virtual bool IsDone() const { return true; }
    /// Blocks until it is done. No frame runs meanwhile, so a routine waits for `IsDone` first.
    virtual const HttpResponse& Await() { return response; }

protected:
    HttpResponse response;
};

/// The device for HTTP. This form is offline.
class Network {
public:
    virtual ~Network() = default;

    /// Whether the machine is on any network. No server is asked.
    virtual bool IsReachable() { return false; }
    virtual std::unique_ptr<HttpExchange> Send(const HttpRequest&) {
        return std::make_unique<HttpExchange>(HttpResponse{.error = "There is no network."});
    }
};
