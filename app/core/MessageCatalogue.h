// Everything the program tells the user: numbered messages, system messages with a
// help context, and the box for a failed drive operation.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// Shows catalogue message `code`; `text` is used by the codes that take one.
// Returns the answer for the codes that return it, else 0 (also when nothing showed).
int ShowMessage(int code, const QString& text = QString());

// Shows system message `code` with the caller's text; returns the answer, or -1 when
// another box was open. With `follow`, the box shows the message with what `follow`
// returns as the caller's text from then on, or its first message while that is empty.
int ShowSystemMessage(int code, const QString& text, std::function<QString()> follow = {});

// Shows the communication-error box for a failed drive operation of `station`;
// returns the answer, or -1 when another box was open.
int ShowCommError(int station, std::uint32_t result);

// The same box led by `lead` (what the failure means for the user), for a failure that
// can be made good while the box is up: from then on the box shows what `follow`
// returns, or its first message while that is empty. Returns as ShowCommError.
int ShowCommErrorReport(int station, std::uint32_t result, const QString& lead, std::function<QString()> follow);
