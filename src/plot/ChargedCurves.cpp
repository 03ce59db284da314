/*
 * Reads the list of charge texts and plans which curves are drawn and which legend lines name
 * them. A text is either a plain charge or an orbital name bound to a charge by '=' or ':'. A
 * bound charge applies to that orbital alone, and a plain one applies to every orbital that no
 * binding names. plannedCurves pairs the pieces with orbital slots 1 to norbit. legendEntries
 * gives one line per slot when every curve shares a charge, or else one per slot and charge, and
 * then adds the real orbitals.
 */
#include "plot/ChargedCurves.h"

#include "core/Conversions.h"
#include "orbitals/RadialOrbitals.h"
#include "plot/RealCurves.h"

#include <algorithm>
#include <limits>

namespace nodalux {
namespace {

// The same six characters that std::isspace accepts in the C locale, with no locale involved.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The count is 0 when i is at the end or on a non-digit.
std::size_t digitsFrom(std::string_view text, std::size_t i) {
    std::size_t end = i;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end - i;
}

// How many characters of text make the number it begins with, as the program reads
// numbers (sign, digits with an optional point, an exponent only when digits follow); 0
// when it begins with none.
std::size_t numberLength(std::string_view text) {
    // Worked cases: "-1.5e3" gives 6, ".5" gives 2, "5." gives 2, and "2e" gives 1, leaving the e
    // over. Both "." and "-" give 0.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = digitsFrom(text, i);
    i += digits;
    if (i < text.size() && text[i] == '.') {
        const std::size_t after = digitsFrom(text, i + 1);
        digits += after;
        i += 1 + after;
    }
    // A point with no digit on either side, or a lone sign, is no number.
    if (digits == 0) {
        return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        const std::size_t exponent = digitsFrom(text, j);
        if (exponent > 0) {
            i = j + exponent;
        }
    }
    return i;
}

// The value of a charge, read straight as a single, or 0 when it cannot be drawn: not
// positive, or beyond the range of a single (which reads as the largest single).
Single drawable(std::string_view text) {
    const Single Z = textToSingle(text);
    // A NaN fails Z > 0 and so also reads as 0.
    return Z > 0 && Z < std::numeric_limits<Single>::max() ? Z : 0.0f;
}

// Compares the name exactly, so it must already be trimmed. The orbital's own index field is
// returned, not its position in the table.
std::optional<std::size_t> orbitalNamed(std::string_view name) {
    for (const auto& orbital : radialOrbitals) {
        if (orbital.name == name) {
            return static_cast<std::size_t>(orbital.index);
        }
    }
    return std::nullopt;
}

// The piece stays unread unless the trimmed name before the separator is a known orbital and the
// trimmed text after it is wholly one number with a drawable value. A trailing letter or a charge
// of 0 therefore leaves a binding unread.
ChargePiece readBinding(std::string_view piece, std::size_t separator) {
    ChargePiece read;
    read.kind = ChargePiece::Kind::unread;
    const std::string_view charge = trimmed(piece.substr(separator + 1));
    const auto orbital = orbitalNamed(trimmed(piece.substr(0, separator)));
    if (!orbital || charge.empty() || numberLength(charge) != charge.size()) {
        return read;
    }
    const Single Z = drawable(charge);
    if (Z > 0) {
        read = {ChargePiece::Kind::bound, orbital, Z, std::string(charge)};
    }
    return read;
}

// Maps slot k, by its n and L, to a radial orbital index, which is empty when that pair has none.
std::optional<std::size_t> orbitalIndexOf(const PlotState& s, std::size_t k) {
    const auto index = radialOrbitalIndex(s.n[k], s.L[k]);
    return index ? std::optional<std::size_t>(static_cast<std::size_t>(*index)) : std::nullopt;
}

// Only the first maxDrawnCharges texts take part; later ones are never read.
std::vector<ChargePiece> piecesTakingPart(const std::vector<std::string>& z) {
    std::vector<ChargePiece> pieces;
    const std::size_t count = std::min(z.size(), maxDrawnCharges);
    for (std::size_t j = 0; j < count; ++j) {
        pieces.push_back(readChargePiece(z[j]));
    }
    return pieces;
}

} // namespace

// The first '=' or ':' makes the piece a binding, whatever the rest holds.
ChargePiece readChargePiece(std::string_view piece) {
    const std::size_t separator = piece.find_first_of("=:");
    if (separator != std::string_view::npos) {
        return readBinding(piece, separator);
    }
    // A plain piece keeps its untrimmed text and takes the value of the whole piece. It is marked
    // unread only when its trimmed text is non-empty and does not begin with a number. Otherwise
    // it keeps its default kind.
    ChargePiece read;
    read.charge = std::string(piece);
    read.Z = drawable(piece);
    const std::string_view text = trimmed(piece);
    if (!text.empty() && numberLength(text) == 0) {
        read.kind = ChargePiece::Kind::unread;
    }
    return read;
}

// A bound piece equals only another bound piece with the same orbital and value. Other pieces
// compare by trimmed text, so " 2" matches "2" but "2.0" does not.
bool sameCharge(const ChargePiece& a, const ChargePiece& b) {
    if (a.kind == ChargePiece::Kind::bound || b.kind == ChargePiece::Kind::bound) {
        return a.kind == b.kind && a.orbital == b.orbital && a.Z == b.Z;
    }
    return trimmed(a.charge) == trimmed(b.charge);
}

// Keeps the order of the pieces, and keeps duplicates.
std::vector<std::size_t> boundOrbitals(const std::vector<std::string>& z) {
    std::vector<std::size_t> orbitals;
    for (const ChargePiece& piece : piecesTakingPart(z)) {
        if (piece.kind == ChargePiece::Kind::bound) {
            orbitals.push_back(*piece.orbital);
        }
    }
    return orbitals;
}

std::vector<PlannedCurve> plannedCurves(const PlotState& s) {
    const std::vector<ChargePiece> pieces = piecesTakingPart(s.z);
    const std::vector<std::size_t> bound = boundOrbitals(s.z);
    // Slots are counted from 1, and a norbit outside 0 to 21 is held to that range.
    const auto norbit = static_cast<std::size_t>(std::clamp<Integer>(s.norbit, 0, 21));
    std::vector<PlannedCurve> curves;
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        const ChargePiece& piece = pieces[j];
        // A piece whose value is not drawable plans no curve, whatever its kind.
        if (piece.Z <= 0) {
            continue;
        }
        for (std::size_t k = 1; k <= norbit; ++k) {
            const auto index = orbitalIndexOf(s, k);
            // A slot without a radial orbital index has no own charge, so plain pieces draw it and
            // bound ones never do. A slot whose orbital some binding names is drawn only by that
            // binding.
            const bool hasOwn =
                index && std::find(bound.begin(), bound.end(), *index) != bound.end();
            const bool drawn =
                piece.kind == ChargePiece::Kind::bound ? index && piece.orbital == index : !hasOwn;
            if (drawn) {
                curves.push_back({k, piece.Z, j, piece.charge});
            }
        }
    }
    return curves;
}

namespace {

std::vector<LegendEntry> hydrogenLikeEntries(const PlotState& s) {
    std::vector<PlannedCurve> curves = plannedCurves(s);
    // This is also true for an empty plan, where front() is never reached, so every slot is then
    // named plainly.
    const bool oneCharge = std::all_of(curves.begin(), curves.end(), [&](const PlannedCurve& c) {
        return c.Z == curves.front().Z;
    });
    std::vector<LegendEntry> entries;
    if (oneCharge) {
        const auto norbit = std::clamp<Integer>(s.norbit, 0, 21);
        for (Integer i = 1; i <= norbit; ++i) {
            const auto k = static_cast<std::size_t>(i);
            entries.push_back({k, s.name[k]});
        }
        return entries;
    }
    // The stable sort keeps each slot's curves in the order of their pieces.
    std::stable_sort(
        curves.begin(), curves.end(),
        [](const PlannedCurve& a, const PlannedCurve& b) { return a.orbital < b.orbital; });
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const PlannedCurve& c = curves[i];
        // Drops a later curve with the same slot and value, as two texts such as "2" and "2.0"
        // would give.
        const bool repeated =
            std::any_of(curves.begin(), curves.begin() + static_cast<long>(i),
                        [&](const PlannedCurve& earlier) {
                            return earlier.orbital == c.orbital && earlier.Z == c.Z;
                        });
        if (!repeated) {
            entries.push_back({c.orbital, s.name[c.orbital] + ", Z* = " + singleToText(c.Z)});
        }
    }
    return entries;
}

} // namespace

// The real orbitals follow the hydrogen-like lines, each marked real and carrying the value
// realCurveColour gives for its position.
std::vector<LegendEntry> legendEntries(const PlotState& s) {
    std::vector<LegendEntry> entries = hydrogenLikeEntries(s);
    for (std::size_t i = 0; i < s.realorbitals.size(); ++i) {
        entries.push_back({realCurveColour(s, i), realCurveName(s.realorbitals[i]), true});
    }
    return entries;
}

} // namespace nodalux
