#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A portal on loopback with two accounts of one institution, behind TLS. A request that breaks the portal's rules
/// fails the test.
class TestPortal {
public:
    static constexpr const char* kInstitution = "SP 7/Łódź?";
    static constexpr const char* kUsername = "Ms Nowak";
    static constexpr const char* kPassword = "horse-bättery";
    static constexpr const char* kUserId = "u-42";
    static constexpr const char* kToken = "token-5f3a9c";
    /// The other account.
    static constexpr const char* kOtherUsername = "Mr Kowalski";
    static constexpr const char* kOtherPassword = "cart-wheel";

    /// A quest's form fields.
    using Fields = std::map<std::string, std::string>;

    struct Reply {
        int status = 200;
        std::string body;
        /// Where a redirect leads.
        std::string location;
        /// It never comes.
        bool stalls = false;
    };

    /// The certificate is made on the spot. Unless it `isTrusted`, the game has no reason to accept it.
    explicit TestPortal(bool isTrusted = true);
    ~TestPortal();

    std::string Url() const;

    /// Requests are called "authorize", "logout", "ping", "list", "create" and "remove". After `skipped` more of that
    /// name have been served, the next one gets `reply`.
    void AnswerOnce(const std::string& request, Reply reply, int skipped = 0);
    /// The names of the requests since the last call.
    std::vector<std::string> TakeRequests();

    /// Answers a GET of `path`, such as "/school/quests.xml", which is then a request called "file".
    void Serve(const std::string& path, Reply reply);
    /// From now on the account can be entered only by force.
    void LogInElsewhere();
    void PutQuest(const std::string& name, const std::string& content, const std::string& created);
    /// By name, of the first account or of the one with that user name.
    std::map<std::string, Fields> Quests(const std::string& username = kUsername) const;

private:
    class Server;
    std::unique_ptr<Server> server;
};
