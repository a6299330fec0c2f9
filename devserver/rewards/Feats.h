#pragma once

#include <string>
#include <vector>

#include "devserver/core/Basics.h"
#include "net/records/HandRecords.h"

/// The stickers that a piece of play earns, by id.
namespace Devaze::DevServer::Feats {

std::vector<std::string> OfPokerHand(const HandRecordDto& hand);
/// A round of any other game.
std::vector<std::string> OfRound(const Outcome& round);
std::vector<std::string> OfMatch(const Outcome& match);

}  // namespace Devaze::DevServer::Feats
