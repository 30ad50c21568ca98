/*
 * Declares the Qt side of the engine's host and network interfaces: facts about the machine, read
 * afresh at each call, and HTTP exchanges that the caller owns.
 */
#pragma once

#include "engine/HostSystem.h"
#include "engine/Network.h"

class QtHostSystem : public HostSystem {
public:
    std::string PlatformName() const override;
    std::string OperatingSystem() const override;
    std::string UniqueId() const override;
    std::optional<int> MemoryMegabytes() const override;
};

/// Runs each exchange on a thread of its own.
class QtNetwork : public Network {
public:
    bool IsReachable() override;
    std::unique_ptr<HttpExchange> Send(const HttpRequest& request) override;
};
