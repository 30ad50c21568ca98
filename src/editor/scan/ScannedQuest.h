#pragma once

#include "capture/markers/BasicTokensList.h"
#include "quest/model/Quest.h"

/// The quest that these tokens of the printed board make. A token that the rules refuse where it lies is left out.
/// Each goal on the map is asked for by the first star.
QuestModel::QuestPtr QuestFromTokens(const std::vector<Orvani::Markers::BasicToken>& tokens, int environmentId);

/// Logs, for each token of `before` that `after` has not, where its thing leaves the map.
void ReportRemovedTokens(const std::vector<Orvani::Markers::BasicToken>& before,
                         const std::vector<Orvani::Markers::BasicToken>& after);
