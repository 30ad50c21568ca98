/*
 * Answers questions about the machine through Qt and `sysconf`, and carries out HTTP requests.
 * `Send` refuses a faulty request at once; a good one goes to a `ThreadedExchange`, whose thread
 * runs `Perform` with a network manager and event loop of its own. The caller may ask `IsDone`
 * from frame to frame or block in `Await`, and reads the response only after the thread has ended.
 * Destroying the exchange early interrupts the request.
 */
#include "platform/QtSystem.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "base/Crypto.h"
#include "base/Text.h"

namespace {

// Sets both how often `Perform` looks at its deadline and how often `Await` lets the window work.
// A request can therefore overrun its time, or outlive an interruption, by about this long.
constexpr int kPollMilliseconds = 20;

/// Nothing in a name may end its quotes or its header.
std::string Quoted(const std::string& name) {
    // A name such as `a"b` becomes `"a%22b"`. No replacement brings in a character that a later
    // one looks for, so their order does not matter.
    return '"' + Text::Replace(Text::Replace(Text::Replace(name, "\"", "%22"), "\r", "%0D"), "\n", "%0A") + '"';
}

void Append(QHttpMultiPart& form, const HttpRequest::FormPart& field) {
    std::string disposition = "form-data; name=" + Quoted(field.name);
    if (!field.fileName.empty()) disposition += "; filename=" + Quoted(field.fileName);
    QHttpPart part;
    part.setRawHeader("Content-Disposition", QByteArray::fromStdString(disposition));
    if (!field.contentType.empty()) part.setRawHeader("Content-Type", QByteArray::fromStdString(field.contentType));
    part.setBody(QByteArray::fromStdString(field.content));
    form.append(part);
}

/// The reply belongs to `manager`.
QNetworkReply& Begin(QNetworkAccessManager& manager, const HttpRequest& request) {
    QNetworkRequest header{QUrl(QString::fromStdString(request.url))};
    // The wider policy follows redirects to other hosts but not from https to http. The narrower
    // one demands the same scheme, host and port.
    header.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.followsForeignRedirects
                                                                      ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                      : QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.headers) {
        header.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    const QByteArray method = QByteArray::fromStdString(request.method);
    if (!request.form) return method == "GET" ? *manager.get(header) : *manager.sendCustomRequest(header, method);

    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const HttpRequest::FormPart& field : *request.form) Append(*form, field);
    QNetworkReply* reply = manager.sendCustomRequest(header, method, form);
    // Qt does not take ownership of the form, which must last until it is sent. As a child of the
    // reply it is deleted with it.
    form->setParent(reply);
    return *reply;
}

std::string FaultOf(const HttpRequest& request) {
    if (!request.url.starts_with("https://") && !request.url.starts_with("http://")) return "Not an HTTP address.";
    for (const auto& [name, value] : request.headers) {
        // A line break would end the header early and let the rest of the value pass for another
        // one. Joining name and value lets one search cover both.
        if ((name + value).find_first_of("\r\n") != std::string::npos) return "A header has a line break.";
    }
    return "";
}

// Blocks the calling thread until the reply ends, grows too long, runs out of time or is
// interrupted. A failure returns only `error`, without the part of the body that had arrived.
HttpResponse Perform(const HttpRequest& request) {
    QEventLoop loop;
    QNetworkAccessManager manager;
    QNetworkReply& reply = Begin(manager, request);
    HttpResponse response;
    const auto giveUp = [&](const char* reason) {
        response.error = reason;
        loop.quit();
    };

    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&reply, &QNetworkReply::readyRead, &loop, [&] {
        response.body += reply.readAll().toStdString();
        // A body of exactly `maxReplyBytes` still passes.
        if (response.body.size() > request.maxReplyBytes) giveUp("The reply is too long.");
    });
    // The limit covers the whole exchange, redirects and body included, not the silence between
    // two packets.
    const QDeadlineTimer deadline(qint64(request.timeoutSeconds * 1000));
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (deadline.hasExpired() || QThread::currentThread()->isInterruptionRequested()) giveUp("The time ran out.");
    });
    watch.start(kPollMilliseconds);
    loop.exec();
    // `response` is destroyed before `manager`, which owns the reply. A signal sent during that
    // teardown must not reach the lambdas above.
    reply.disconnect(&loop);

    // Qt numbers the failures of the connection below those that stand for an HTTP status.
    const bool isBroken = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 404 is no error here: it comes back with its status and body. A status of 0 means that no
    // HTTP answer came, which also catches failures numbered above the connection's. An error set
    // by `giveUp` is kept.
    if (response.error.empty() && (isBroken || status == 0)) response.error = reply.errorString().toStdString();
    if (!response.error.empty()) return {.error = response.error};
    response.status = status;
    return response;
}

class ThreadedExchange : public HttpExchange {
public:
    // The thread works on its own copy of the request, so the caller's may go away. It writes
    // through `this`, so the exchange must outlive it.
    explicit ThreadedExchange(const HttpRequest& request)
        : thread(QThread::create([this, request] { response = Perform(request); })) {
        thread->start();
    }
    // The interruption is noticed at the next tick of `watch`. The wait is needed because a
    // `QThread` must not be deleted while it runs, and because the thread still writes to
    // `response`.
    ~ThreadedExchange() override {
        thread->requestInterruption();
        thread->wait();
    }

    bool IsDone() const override { return thread->isFinished(); }
    const HttpResponse& Await() override {
        // The window goes on answering the desktop. What the user does meanwhile waits for the next frame.
        while (!thread->wait(kPollMilliseconds)) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return response;
    }

private:
    std::unique_ptr<QThread> thread;
};

}  // namespace

std::string QtHostSystem::PlatformName() const {
    return (QSysInfo::kernelType() + " " + QSysInfo::currentCpuArchitecture()).toStdString();
}

std::string QtHostSystem::OperatingSystem() const {
    return QSysInfo::prettyProductName().toStdString();
}

std::string QtHostSystem::UniqueId() const {
    // The machine's own id is not meant to be shown.
    return ToHex(Sha256(AsBytes("Lumaro" + QSysInfo::machineUniqueId().toStdString()))).substr(0, 32);
}

std::optional<int> QtHostSystem::MemoryMegabytes() const {
    const long pages = sysconf(_SC_PHYS_PAGES);
    // With 4194304 pages of 4096 bytes, the shift by 20 bits gives 16384 megabytes. `sysconf`
    // returns -1 when it has no answer, which becomes an empty result.
    return pages > 0 ? std::optional(int(pages * sysconf(_SC_PAGESIZE) >> 20)) : std::nullopt;
}

bool QtNetwork::IsReachable() {
    using Reachability = QNetworkInformation::Reachability;
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        const Reachability reach = QNetworkInformation::instance()->reachability();
        // Only `Unknown` falls through to the interfaces below. A network that reaches no further
        // than the local site counts as reachable.
        if (reach != Reachability::Unknown) return reach != Reachability::Disconnected;
    }
    // Without a verdict from Qt, a running interface with an address is enough, leaving out the
    // loopback, which is there even when offline.
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& link) {
        return link.flags().testFlag(QNetworkInterface::IsRunning) &&
               !link.flags().testFlag(QNetworkInterface::IsLoopBack) && !link.addressEntries().isEmpty();
    });
}

std::unique_ptr<HttpExchange> QtNetwork::Send(const HttpRequest& request) {
    const std::string fault = FaultOf(request);
    if (!fault.empty()) return std::make_unique<HttpExchange>(HttpResponse{.error = fault});
    return std::make_unique<ThreadedExchange>(request);
}
