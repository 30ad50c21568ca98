/*
 * Puts the system's keyring behind the store of the base class: reading asks the keyring only when
 * the base has no value, and writing and erasing change the base first. Each access to the keyring
 * is a job that Succeeds waits for in a nested event loop, so other events can run before these
 * methods return.
 */
#include "platform/QtCredentials.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

#include "base/Log.h"

namespace {

constexpr const char* kService = "Lumaro";
/// Long enough for the user to unlock the keyring.
constexpr int kPatienceMilliseconds = 60'000;

/// Runs the job while the window goes on answering. The job is deleted later, so it may be read right after a success.
bool Succeeds(QKeychain::Job* job, const std::string& name) {
    job->setKey(QString::fromStdString(name));
    // With the fallback on, the library would keep the secret in plain text where it finds no
    // keyring.
    job->setInsecureFallback(false);

    std::optional<QKeychain::Error> outcome;
    QEventLoop loop;
    job->setAutoDelete(false);
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        outcome = job->error();
        loop.quit();
    });
    QTimer::singleShot(kPatienceMilliseconds, &loop, &QEventLoop::quit);
    job->start();
    loop.exec();

    if (outcome) {
        job->deleteLater();
    } else {
        // After a timeout the job is still running, so it deletes itself when it finishes. Its
        // handler is bound to `loop` and goes with it, so it cannot write to `outcome` after the
        // return.
        job->setAutoDelete(true);
    }
    // A missing entry is an ordinary answer and gives no warning. A timeout leaves `outcome`
    // empty, which differs from both values and so does warn.
    if (outcome != QKeychain::NoError && outcome != QKeychain::EntryNotFound) {
        Log::Warning("The system's credential storage is not available, so a login lasts for this run only.");
    }
    return outcome == QKeychain::NoError;
}

}  // namespace

std::optional<std::string> QtCredentials::Read(const std::string& name) {
    if (!CredentialStore::Read(name)) {
        auto* job = new QKeychain::ReadPasswordJob(kService);
        if (Succeeds(job, name)) CredentialStore::Write(name, job->textData().toStdString());
    }
    return CredentialStore::Read(name);
}

void QtCredentials::Write(const std::string& name, const std::string& secret) {
    if (CredentialStore::Read(name) == secret) return;
    CredentialStore::Write(name, secret);
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setTextData(QString::fromStdString(secret));
    Succeeds(job, name);
}

void QtCredentials::Erase(const std::string& name) {
    CredentialStore::Erase(name);
    Succeeds(new QKeychain::DeletePasswordJob(kService), name);
}
