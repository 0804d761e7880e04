#pragma once
// The prize query's fixed texts: the service path and the marker pairs that
// surround each value in the service's reply.

namespace parvane::texts {

inline constexpr char kServicePath[] =
    "/cola/lotteryquery?component_id=1690,1680,1681,1682,1686,1688,1689,1690&callback";

// The name's right marker starts at the comma behind its closing quote, so a
// captured name ends in that quote; the report line drops every quote.
inline constexpr char kNameLeft[] = "award_name\": \"";
inline constexpr char kNameRight[] = ",\"award_type";
inline constexpr char kRemainingLeft[] = ",\"interval_rest_num\": \"";
inline constexpr char kRemainingRight[] = "\",\"param\": \"";
inline constexpr char kTotalLeft[] = "\"interval_num\": \"";
inline constexpr char kTotalRight[] = "\",\"";

}  // namespace parvane::texts
