/*
 * Turns the text of a Date header into milliseconds since the start of 1970, UTC. ParseHttpDate
 * trims the text and tries three readers in turn, each walking a fresh Reader over the whole text
 * and filling the same Fields. The readers check only names, punctuation and digit counts; ranges
 * and the calendar are checked once afterwards, so the same limits hold for every form.
 */
#include "platform/net/http_date.h"

#include <array>
#include <chrono>

namespace hearth {

namespace {

constexpr std::array<std::string_view, 7> kShortDays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> kLongDays{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                    "Friday", "Saturday", "Sunday"};
// The order matters here: the index is the month less one, so "Nov" at 10 becomes month 11 in
// ParseHttpDate.
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A cursor that consumes exact pieces and fails for good at the first mismatch.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // A mismatch consumes nothing, which lets OneOf try name after name and ReadCLibraryForm probe
    // for an optional space.
    bool Literal(std::string_view piece) {
        if (text_.substr(0, piece.size()) != piece) return false;
        text_.remove_prefix(piece.size());
        return true;
    }
    // Takes exactly count digits, with no sign or padding. On failure nothing is consumed, but
    // value may already hold part of the number.
    bool Digits(int count, int& value) {
        if (text_.size() < static_cast<std::size_t>(count)) return false;
        value = 0;
        for (int i = 0; i < count; ++i) {
            char c = text_[static_cast<std::size_t>(i)];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        text_.remove_prefix(static_cast<std::size_t>(count));
        return true;
    }
    template <std::size_t N>
    bool OneOf(const std::array<std::string_view, N>& names, int* index = nullptr) {
        for (std::size_t i = 0; i < N; ++i) {
            if (Literal(names[i])) {
                if (index) *index = static_cast<int>(i);
                return true;
            }
        }
        return false;
    }
    bool Time(int& hour, int& minute, int& second) {
        return Digits(2, hour) && Literal(":") && Digits(2, minute) && Literal(":") && Digits(2, second);
    }
    bool AtEnd() const { return text_.empty(); }

private:
    std::string_view text_;
};

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// "Sun, 06 Nov 1994 08:49:37 GMT"
bool ReadPreferredForm(std::string_view text, Fields& f) {
    Reader r(text);
    // A long day name fails here at the comma: "Sun" matches the start of "Sunday", then "day" is
    // not ", ".
    return r.OneOf(kShortDays) && r.Literal(", ") && r.Digits(2, f.day) && r.Literal(" ") &&
           r.OneOf(kMonths, &f.month) && r.Literal(" ") && r.Digits(4, f.year) && r.Literal(" ") &&
           r.Time(f.hour, f.minute, f.second) && r.Literal(" GMT") && r.AtEnd();
}

// "Sunday, 06-Nov-94 08:49:37 GMT"
bool ReadDashedForm(std::string_view text, Fields& f) {
    Reader r(text);
    if (!(r.OneOf(kLongDays) && r.Literal(", ") && r.Digits(2, f.day) && r.Literal("-") && r.OneOf(kMonths, &f.month) &&
          r.Literal("-") && r.Digits(2, f.year) && r.Literal(" ") && r.Time(f.hour, f.minute, f.second) &&
          r.Literal(" GMT") && r.AtEnd())) {
        return false;
    }
    // 94 becomes 1994 and 24 becomes 2024; 69 gives 2069 and 70 gives 1970.
    f.year += f.year < 70 ? 2000 : 1900;
    return true;
}

// "Sun Nov  6 08:49:37 1994" (the day is space-padded, or two digits)
bool ReadCLibraryForm(std::string_view text, Fields& f) {
    Reader r(text);
    if (!(r.OneOf(kShortDays) && r.Literal(" ") && r.OneOf(kMonths, &f.month) && r.Literal(" "))) return false;
    // For "Nov  6" the second space is taken here and one digit follows; for "Nov 16" there is
    // none and two digits are read.
    if (r.Literal(" ")) {
        if (!r.Digits(1, f.day)) return false;
    } else if (!r.Digits(2, f.day)) {
        return false;
    }
    return r.Literal(" ") && r.Time(f.hour, f.minute, f.second) && r.Literal(" ") && r.Digits(4, f.year) && r.AtEnd();
}

}  // namespace

std::optional<Instant> ParseHttpDate(std::string_view text) {
    text = TrimSpaces(text);
    Fields f;
    // A failed form can leave values in f. That does no harm, because a form that succeeds has
    // written all six fields.
    if (!ReadPreferredForm(text, f) && !ReadDashedForm(text, f) && !ReadCLibraryForm(text, f)) return std::nullopt;

    using namespace std::chrono;
    year_month_day date{year{f.year}, month{static_cast<unsigned>(f.month + 1)}, day{static_cast<unsigned>(f.day)}};
    // ok() rejects days the month does not have, such as 31 Feb or day 00. Second 60 passes for
    // now.
    if (!date.ok() || f.hour > 23 || f.minute > 59 || f.second > 60) return std::nullopt;
    // Instants have no leap seconds; the moment before is the closest we can say.
    if (f.second == 60) f.second = 59;
    // The example 06 Nov 1994 08:49:37 gives 784111777000; dates before 1970 come out negative.
    auto instant = sys_days(date) + hours(f.hour) + minutes(f.minute) + seconds(f.second);
    return duration_cast<milliseconds>(instant.time_since_epoch()).count();
}

}  // namespace hearth
