#pragma once

#include "devserver/core/Basics.h"
#include "net/records/HandRecords.h"

namespace Devaze::DevServer {

/// The player whose record it is.
const RecordPlayerDto& HeroOf(const HandRecordDto& hand);

/// For Hold'em: the hero's equity against unknown cards on each street they saw, and a note on their dearest call.
/// The equity is estimated from random deals, the same ones each time.
HandAnalysisDto Analyze(const HandRecordDto& hand);

}  // namespace Devaze::DevServer
