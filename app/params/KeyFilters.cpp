/*
 * Rejects unwanted keys by overwriting the caller's code with 0 and leaves accepted ones
 * unchanged. Editing keys are let through before the number test, which would otherwise refuse
 * them.
 */
#include "app/params/KeyFilters.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kLineFeed = 10;
constexpr int kReturn = 13;

bool OneOf(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// "0" followed by the character reads as a number: a digit or the decimal point.
bool ExtendsANumber(int c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

}  // namespace

void FilterNumericKeyAscii(int& c)
{
    if (OneOf(c, {kBackspace, kTab, kLineFeed, kReturn})) {
        return;
    }
    // The number test alone already refuses the listed characters; a digit or '.' passes both.
    if (OneOf(c, {' ', '$', '&', '+', '-', '\\'}) || !ExtendsANumber(c)) {
        c = 0;
    }
}

void FilterNumericKeyDown(int& k)
{
    constexpr int kPadZero = 96;
    constexpr int kPadNine = 105;
    constexpr int kPadMinus = 109;
    // Key codes differ from characters: the number pad sends 96 to 105 for its digits, so these
    // need a range of their own.
    if ((k >= '0' && k <= '9') || (k >= kPadZero && k <= kPadNine) || OneOf(k, {kBackspace, kTab, kReturn})) {
        return;
    }
    if (k == kPadMinus || !ExtendsANumber(k)) {
        k = 0;
    }
}

void FilterDigitKeyAscii(int& c)
{
    if ((c >= '0' && c <= '9') || OneOf(c, {kBackspace, kTab, kLineFeed, kReturn})) {
        return;
    }
    c = 0;
}
