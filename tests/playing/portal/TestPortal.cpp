#include "playing/portal/TestPortal.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509v3.h>

#include <QSslCertificate>
#include <QSslConfiguration>

#include "base/Bytes.h"
#include "base/Json.h"
#include "base/Text.h"
#include "platform/Platform.h"
#include "quest/model/storage/QuestDTO.h"

namespace {

using Form = httplib::MultipartFormDataItems;
using Names = std::vector<std::string>;

// Stays percent-encoded because it is compared with `request.target`, which httplib leaves as it
// was sent, unlike `request.path`.
const std::string kAccounts = "/api/profiles/SP%207%2F%C5%81%C3%B3d%C5%BA%3F/usersubaccounts/";

struct Account {
    const char* username;
    const char* password;
    const char* userId;
    const char* token;
};

const Account kAccountsOfInstitution[] = {
    {TestPortal::kUsername, TestPortal::kPassword, TestPortal::kUserId, TestPortal::kToken},
    {TestPortal::kOtherUsername, TestPortal::kOtherPassword, "u-77", "token-0d81e4"},
};

// Points into the constant table, so the result stays valid; null for an unknown name.
const Account* FindAccount(const std::string& username) {
    const auto found = std::ranges::find_if(kAccountsOfInstitution,
                                            [&](const Account& account) { return username == account.username; });
    return found == std::end(kAccountsOfInstitution) ? nullptr : found;
}

/// A key and a self-signed certificate for 127.0.0.1.
struct Identity {
    Identity() {
        X509* const x509 = certificate.get();
        X509_set_version(x509, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
        // Valid from an hour ago, which tolerates a small clock difference, until an hour from
        // now.
        X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
        X509_set_pubkey(x509, key.get());

        // Each certificate gets its own name, so that those collected in `Trust` differ by
        // subject.
        static int count = 0;
        const std::string name = "Test portal " + std::to_string(++count);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC, AsBytes(name).data(),
                                   int(name.size()), -1, 0);
        // Issuer and subject are the same, as the certificate is signed with its own key.
        X509_set_issuer_name(x509, X509_get_subject_name(x509));
        // Clients connect by address, so the certificate must list that address; the common name
        // does not serve for this. `X509_add_ext` stores a copy, hence the free.
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(x509, address, -1);
        X509_EXTENSION_free(address);
        // Must stay last, as the signature covers everything set above.
        X509_sign(x509, key.get(), EVP_sha256());
    }

    void Trust() const {
        // The first call only measures the encoding, the second writes it. OpenSSL moves the
        // pointer it is given past the end, so it gets one of its own.
        QByteArray der(i2d_X509(certificate.get(), nullptr), 0);
        auto* end = reinterpret_cast<unsigned char*>(der.data());
        i2d_X509(certificate.get(), &end);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        // The list is static because `setCaCertificates` replaces the whole set: with only the
        // newest certificate in it, portals made earlier would no longer be accepted.
        static QList<QSslCertificate> trusted;
        configuration.setCaCertificates(trusted << QSslCertificate(der, QSsl::Der));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                            EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

/// In the order in which the parts came.
Form ReadForm(const httplib::Request& request, const httplib::ContentReader& reader) {
    Form form;
    // Holds for each POST, even one without fields such as a logout.
    EXPECT_TRUE(request.is_multipart_form_data());
    const auto onPart = [&](const httplib::MultipartFormData& part) {
        form.push_back(part);
        return true;
    };
    // The content of a part may come in several pieces; each belongs to the part announced last.
    reader(onPart, [&](const char* bytes, size_t size) {
        form.back().content.append(bytes, size);
        return true;
    });
    return form;
}

TestPortal::Fields ExpectFields(const Form& form, const Names& expected) {
    Names names;
    TestPortal::Fields fields;
    // `names` keeps order and repeats, which the map alone would hide, so a field sent twice or
    // out of place fails the comparison.
    for (const auto& part : form) fields[names.emplace_back(part.name)] = part.content;
    EXPECT_EQ(names, expected);
    return fields;
}

/// The account whose path the request takes, or none for the login.
const Account* AccountOf(const httplib::Request& request) {
    for (const Account& account : kAccountsOfInstitution) {
        // The closing slash keeps an id from matching a longer one: "u-77/" is no prefix of
        // "u-770/".
        if (request.target.starts_with(kAccounts + account.userId + "/")) return &account;
    }
    return nullptr;
}

std::string NameOf(const httplib::Request& request, const Account* account) {
    // Goes by the ending alone, so a login for another institution still counts as "authorize",
    // and `Authorize` answers it with 404.
    if (request.method == "POST" && request.target.ends_with("/usersubaccounts/authorize/")) return "authorize";
    const std::string line = request.method + " " + request.target;
    const std::string path = account ? kAccounts + account->userId : "";
    if (line == "POST " + path + "/logout/") return "logout";
    if (line == "GET " + path + "/ping/") return "ping";
    if (line == "GET " + path + "/quests/") return "list";
    if (line == "POST " + path + "/quests/") return "create";
    if (line.starts_with("DELETE " + path + "/quests/")) return "remove";
    // Fails the test but goes on, so the request is still listed, as "unknown".
    ADD_FAILURE() << "The portal has no " << line;
    return "unknown";
}

}  // namespace

class TestPortal::Server {
public:
    Server() {
        const auto plain = [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, {}, response);
        };
        https.Get(".*", plain).Delete(".*", plain);
        https.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& reader) {
            Handle(request, ReadForm(request, reader), response);
        });
        // One request per connection, so no connection stays open and idle.
        https.set_keep_alive_max_count(1);
        port = https.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { https.listen_after_bind(); });
        while (!https.is_running()) std::this_thread::yield();
    }

    ~Server() {
        // Wakes the stalled handlers first; the server's thread could not end while they wait.
        isClosing = true;
        isClosing.notify_all();
        https.stop();
    }

    // `skipped` is the number of requests of that name that get their normal answer first.
    struct Script {
        Reply reply;
        int skipped;
    };

    Identity identity;
    int port = 0;
    // Guards the members from `scripts` to `isLoggedInElsewhere`. `identity` and `port` do not
    // change once the constructor is done and are read without it.
    std::mutex mutex;
    std::map<std::string, Script> scripts;
    std::map<std::string, Reply> files;
    Names requests;
    /// By user name, then by quest name.
    std::map<std::string, std::map<std::string, Fields>> quests;
    bool isLoggedInElsewhere = false;

private:
    void Handle(const httplib::Request& request, const Form& form, httplib::Response& response) {
        const Reply reply = Answer(request, form);
        // The lock was released when `Answer` returned, so a stalled reply holds up neither the
        // test nor other requests.
        if (reply.stalls) isClosing.wait(false);
        response.status = reply.status;
        if (!reply.body.empty()) response.set_content(reply.body, "application/json");
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    }

    Reply Answer(const httplib::Request& request, const Form& form) {
        const std::lock_guard lock(mutex);
        // Files come before the token check and the scripts, so they need no token and cannot be
        // scripted.
        if (request.method == "GET" && files.contains(request.path)) {
            requests.emplace_back("file");
            return files[request.path];
        }
        const Account* account = AccountOf(request);
        const std::string name = requests.emplace_back(NameOf(request, account));
        // A request outside the accounts' paths, such as the login, must carry no token.
        EXPECT_EQ(request.get_header_value("X-CLIENT-TOKEN"), account ? account->token : "") << name;
        // With `skipped` at 1, the first request finds 1, lowers it to 0 and is answered normally;
        // the second finds 0, gets the scripted reply and removes the script.
        if (scripts.contains(name) && scripts[name].skipped-- == 0) return scripts.extract(name).mapped().reply;

        if (name == "authorize") return Authorize(request.target, form);
        if (!account) return {404};
        auto& ofAccount = quests[account->username];
        if (name == "list") return List(ofAccount);
        if (name == "create") return Create(ofAccount, form);
        if (name == "remove") return Remove(ofAccount, Files::NameOf(request.target));
        // Reached by "ping", "logout" and "unknown", which must bring no fields.
        ExpectFields(form, {});
        return {200, "{}"};
    }

    Reply Authorize(const std::string& target, const Form& form) {
        Fields fields = ExpectFields(form, {"username", "password", "force_logging"});
        EXPECT_TRUE(fields["force_logging"] == "true" || fields["force_logging"] == "false");
        const Account* account = FindAccount(fields["username"]);
        // The checks go from 404 for an unknown institution or user, to 403 for a wrong password,
        // to 409 for a session elsewhere. Only a login that passes them all clears that session.
        if (target != kAccounts + "authorize/" || !account) return {404};
        if (fields["password"] != account->password) return {403};
        if (isLoggedInElsewhere && fields["force_logging"] != "true") return {409};
        isLoggedInElsewhere = false;
        return {200, Json{{"role", "teacher"}, {"token", account->token}, {"identifier", account->userId}}.dump()};
    }

    static Reply List(std::map<std::string, Fields>& quests) {
        Json list = Json::array();
        for (auto& [name, quest] : quests) {
            // Each quest has the same id here, so it tells none apart; `Remove` goes by the id
            // generated from the name.
            list.push_back({{"id", 7}, {"name", name}, {"content", quest["content"]}, {"created", quest["created"]}});
        }
        return {200, list.dump()};
    }

    static Reply Create(std::map<std::string, Fields>& quests, const Form& form) {
        Fields quest = ExpectFields(
            form, {"identifier", "name", "content", "created", "star_requirements", "backpack_full", "image"});
        // Returning on an empty form also protects `form.back()` below. A name that is taken is
        // refused, not overwritten.
        if (form.empty() || quests.contains(quest["name"])) return {400};
        EXPECT_EQ(quest["identifier"], QuestModel::QuestDTO::GenerateQuestID(quest["name"]));
        EXPECT_EQ(form.back().filename + " " + form.back().content_type, "image.jpg image/jpeg");
        EXPECT_TRUE(quest["image"].starts_with("\xff\xd8"));
        // The ending takes 9 of the 28 characters and leaves 19, the length of
        // yyyy-MM-ddTHH:mm:ss. The fraction is dropped before storing, so `List` returns a shorter
        // text than was sent.
        EXPECT_TRUE(quest["created"].size() == 28 && quest["created"].ends_with(".0000000Z")) << quest["created"];
        quest["created"] = Text::Replace(quest["created"], ".0000000Z", "Z");
        quests[quest["name"]] = quest;
        return {201, "{}"};
    }

    static Reply Remove(std::map<std::string, Fields>& quests, const std::string& id) {
        const auto hasId = [&](const auto& quest) { return QuestModel::QuestDTO::GenerateQuestID(quest.first) == id; };
        return {std::erase_if(quests, hasId) > 0 ? 204 : 404};
    }

    std::atomic<bool> isClosing = false;
    // Declared after `identity`, whose certificate and key it needs when it is built.
    httplib::SSLServer https{identity.certificate.get(), identity.key.get()};
    // Declared last, so it is joined before the server and the state that its handlers use are
    // destroyed.
    std::jthread thread;
};

TestPortal::TestPortal(bool isTrusted) : server(std::make_unique<Server>()) {
    Platform::Start(Platform::Display::None);
    if (isTrusted) server->identity.Trust();
}

// Defined here because `unique_ptr` needs the complete `Server` to delete it.
TestPortal::~TestPortal() = default;

std::string TestPortal::Url() const {
    return "https://127.0.0.1:" + std::to_string(server->port);
}

// `request` is a name that `NameOf` gives, such as "ping". A second script for the same name
// replaces the first.
void TestPortal::AnswerOnce(const std::string& request, Reply reply, int skipped) {
    const std::lock_guard lock(server->mutex);
    server->scripts[request] = {std::move(reply), skipped};
}

// Empties the list, so the next call returns only what has come since.
std::vector<std::string> TestPortal::TakeRequests() {
    const std::lock_guard lock(server->mutex);
    return std::exchange(server->requests, {});
}

void TestPortal::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(server->mutex);
    server->files[path] = std::move(reply);
}

void TestPortal::LogInElsewhere() {
    const std::lock_guard lock(server->mutex);
    server->isLoggedInElsewhere = true;
}

// Skips the checks of `Create` and stores just the two fields that `List` reads; a quest of that
// name is replaced.
void TestPortal::PutQuest(const std::string& name, const std::string& content, const std::string& created) {
    const std::lock_guard lock(server->mutex);
    server->quests[kUsername][name] = {{"content", content}, {"created", created}};
}

// Returns a copy made under the lock, which is empty for a user without quests.
std::map<std::string, TestPortal::Fields> TestPortal::Quests(const std::string& username) const {
    const std::lock_guard lock(server->mutex);
    return server->quests[username];
}
