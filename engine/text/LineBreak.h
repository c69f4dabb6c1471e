#pragma once
// Where a line may end. Spaced scripts break after spaces; Chinese and Japanese
// may break between characters, Thai between words (never before a closing mark
// or inside a character cluster). A word too long for the line is cut between clusters.

#include <string>
#include <vector>

namespace eng {

// result[i] is true when a line may start at text[i] (index 0 is always false).
std::vector<bool> lineBreakOpportunities(const std::u32string& text);
// result[i] is true when text[i] starts a new character cluster: the places a word may be cut by force.
std::vector<bool> clusterStarts(const std::u32string& text);

}  // namespace eng
