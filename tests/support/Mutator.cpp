/*
 * Damages input by one to three random changes in a row. Seven times in eight a change goes to one
 * value of the parsed JSON tree, which is then written out again; the eighth time, or when the
 * input does not parse to an object or array, it goes to the raw bytes. The choices draw from one
 * seeded generator, so adding or reordering a draw changes what a seed gives.
 */
#include "support/Mutator.h"

#include <nlohmann/json.hpp>

namespace pintu {
namespace {

using nlohmann::json;

// Kept as JSON text because ChangeNumber pastes them into raw bytes and ChangeJsonValue parses
// them. That parse throws on bad JSON, so each entry here and in kValues must be valid.
constexpr const char* kNumbers[] = {"0",     "-1",   "2147483647", "-2147483648", "4294967296",
                                    "65536", "1e38", "-1e308",     "1e-40",       "99999999999999999999"};
constexpr const char* kValues[] = {"null",     "true",         "[]",          "{}",
                                   "[[]]",     "[null, {}]",   R"("")",       R"("nan")",
                                   R"("1,2")", R"("../../x")", R"("\u0000")", R"("{0} %s '")",
                                   R"("龘")",  R"("/")",       R"("-1")",     R"("2147483647")"};
// The run of zeros needs its length spelled out, since a view made from a bare pointer would end
// at the first one.
constexpr std::string_view kSigns[] = {"\"",
                                       ",",
                                       "\n",
                                       "\r",
                                       "<",
                                       ">",
                                       "</",
                                       "<!--",
                                       "&#",
                                       "{",
                                       "[",
                                       "\\",
                                       "\xe9",
                                       "\xff\xff\xff\x7f",
                                       "\xef\xbb\xbf",
                                       {"\0\0\0\0", 4}};

// Lists the value itself before its descendants, so the list is never empty. The pointers hold
// only until the tree changes.
void Collect(json& value, std::vector<json*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (json& child : value) Collect(child, all);
}

}  // namespace

Bytes Mutator::operator()(Bytes input) {
    for (size_t changes = 1 + Below(3); changes > 0; --changes) {
        if (auto changed = Below(8) > 0 ? ChangeJsonValue(input) : std::nullopt) {
            input = std::move(*changed);
        } else {
            ChangeBytes(input);
        }
    }
    return input;
}

std::optional<Bytes> Mutator::ChangeJsonValue(const Bytes& input) {
    json root = json::parse(input, nullptr, false, true);
    if (!root.is_structured()) return std::nullopt;
    std::vector<json*> all;
    Collect(root, all);
    json& value = *all[Below(all.size())];
    // A kind that does not suit the value falls through: a number becomes one of kNumbers for 1, 2
    // and 3, while true takes one of kValues for 1, 2 and 4.
    const size_t kind = Below(5);
    if (kind == 0) {
        value = json(*all[Below(all.size())]);
    } else if (kind == 1 && value.is_structured() && !value.empty()) {
        value.erase(std::next(value.begin(), Below(value.size())));
    } else if (kind <= 2 && value.is_string()) {
        ChangeBytes(value.get_ref<std::string&>());
    } else if (kind == 3 || (kind < 3 && value.is_number())) {
        value = json::parse(kNumbers[Below(std::size(kNumbers))]);
    } else {
        value = json::parse(kValues[Below(std::size(kValues))]);
    }
    // Damaged strings may no longer be UTF-8; the handler replaces the bad bytes where the default
    // one would throw.
    return root.dump(-1, ' ', false, json::error_handler_t::replace);
}

void Mutator::ChangeBytes(Bytes& input) {
    // Half of the damage goes to the first bytes, where binary formats keep their sizes.
    const size_t at = Below(Below(2) ? input.size() : std::min<size_t>(input.size(), 200));
    const size_t length = 1 + Below(40);
    const std::string_view sign = kSigns[Below(std::size(kSigns))];
    // Empty input can only be inserted into; other cases need `at` to lie inside it.
    switch (input.empty() ? 0 : Below(8)) {
        case 0:
            input.insert(at, sign);
            break;
        case 1:
            input.replace(at, sign.size(), sign);
            break;
        case 2:
            input[at] ^= static_cast<char>(1 << Below(8));
            break;
        case 3:
            input.resize(at);
            break;
        case 4:
            input.erase(at, length);
            break;
        case 5:
            input.insert(at, input.substr(Below(input.size()), length));
            break;
        case 6:
            // The piece has at least one byte, or the loop would not end. Into 1,000 bytes, a
            // piece of 40 goes 475 times.
            for (const Bytes piece = input.substr(at, length); input.size() < 20'000;) input.insert(at, piece);
            break;
        default:
            ChangeNumber(input);
    }
}

void Mutator::ChangeNumber(Bytes& input) {
    // The search may begin inside a number: from the 8 of 1280, only 80 is replaced.
    const size_t start = input.find_first_of("0123456789", Below(input.size()));
    if (start == Bytes::npos) return;
    input.replace(start, input.find_first_not_of("0123456789.", start) - start, kNumbers[Below(std::size(kNumbers))]);
}

}  // namespace pintu
