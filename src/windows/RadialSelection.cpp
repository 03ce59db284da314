/*
 * Reads the radial chooser's charge and radius fields and the ticked orbitals into the PlotState,
 * and edits the comma-separated charge list. Each charge piece is classified by readChargePiece.
 * takeCharges and processRadial both report whether the first charge is usable, through
 * firstChargePositive.
 */
#include "windows/RadialSelection.h"

#include "core/Conversions.h"
#include "orbitals/RadialOrbitals.h"
#include "plot/ChargedCurves.h"

#include <algorithm>
#include <limits>

namespace nodalux {
namespace {

std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // A UTF-8 continuation byte has the form 10xxxxxx, so counting all other bytes counts
        // characters: "é" is two bytes but one character.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

bool takeCharges(PlotState& s, const std::string& text) {
    // Every existing entry is set to "0" first. A text of one character or less then replaces only
    // z[0], so any further entries stay "0".
    std::fill(s.z.begin(), s.z.end(), std::string("0"));
    if (characters(text) > 1) {
        s.z.clear();
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = text.find(',', start);
            // Splitting "1,2," gives "1", "2" and an empty last piece; with npos, substr takes the
            // rest of the text.
            s.z.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
    } else {
        if (s.z.empty()) {
            s.z.resize(1);
        }
        s.z[0] = text;
    }
    return firstChargePositive(s);
}

bool firstChargePositive(const PlotState& s) {
    if (s.z.empty()) {
        return false;
    }
    const ChargePiece first = readChargePiece(s.z[0]);
    // A bound piece counts as positive; a plain piece must read as a number above zero.
    return first.kind == ChargePiece::Kind::bound ||
           (first.kind == ChargePiece::Kind::plain && textToNumber(s.z[0]) > 0);
}

std::vector<std::string> unreadPieces(const PlotState& s) {
    // A handful is all the field's tooltip names.
    constexpr std::size_t most = 20;
    std::vector<std::string> unread;
    for (const std::string& piece : s.z) {
        if (unread.size() == most) {
            break;
        }
        if (readChargePiece(piece).kind == ChargePiece::Kind::unread &&
            std::find(unread.begin(), unread.end(), piece) == unread.end()) {
            unread.push_back(piece);
        }
    }
    return unread;
}

std::string withChargePiece(const std::string& text, const std::string& piece) {
    const std::string_view blanks = " \t";
    const std::size_t first = text.find_first_not_of(blanks);
    // A blank field or a lone "1" is replaced by the piece instead of being added to.
    if (first == std::string::npos ||
        text.substr(first, text.find_last_not_of(blanks) + 1 - first) == "1") {
        return piece;
    }
    const ChargePiece added = readChargePiece(piece);
    std::size_t start = 0;
    // Looping while start <= size also reads the empty piece after a trailing comma. "1,2" with
    // "3" gives "1,2,3", while "1,2" with "2" stays unchanged.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (sameCharge(readChargePiece(std::string_view(text).substr(start, comma - start)),
                       added)) {
            return text;
        }
        start = comma + 1;
    }
    return text + "," + piece;
}

bool processRadial(PlotState& s, const std::string& chargesText, const std::string& radiusText) {
    // Orbitals are counted from 1, so the first ticked one fills n[1], L[1] and name[1].
    s.norbit = 0;
    for (const auto& orbital : radialOrbitals) {
        if (s.radchoice[static_cast<std::size_t>(orbital.index)] == 1) {
            ++s.norbit;
            const auto k = static_cast<std::size_t>(s.norbit);
            s.n[k] = orbital.n;
            s.L[k] = orbital.l;
            // The name is the orbital's n as text followed by the table name without its first
            // character.
            s.name[k] = integerToText(orbital.n) + std::string(orbital.name.substr(1));
        }
    }
    s.zstore = chargesText;
    // An empty radius field keeps the previous maxx.
    if (!radiusText.empty()) {
        // Beyond the range of a single it is the largest single, not infinity.
        s.maxx = textToSingle(radiusText);
    }
    return firstChargePositive(s);
}

} // namespace nodalux
