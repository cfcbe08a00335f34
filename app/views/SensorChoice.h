// The encoder and control-method answers of series 37 as plain decisions: the
// selections the sensor dialog opens with, the pulse-count entry rule and what OK
// stores in the current station's sensor edit copy.
#pragma once

#include <QString>

#include <optional>

struct SensorSetting;

// The dialog's selections: every index valid for its option array.
struct SensorChoices {
    int Motor = 0;
    QString Pulses;
    int Direction = 0;
    int PulseType = 0;
    int Control1 = 0;
    int Control2 = 0;
};

inline constexpr int kSensorPulsesParam = 851;

// The factory setting of the pulse-count parameter in the current model; "-1" when
// the model has none.
[[nodiscard]] QString DefaultPulsesText();

// The selections for the current station's edit copy (`record` null: not configured).
[[nodiscard]] SensorChoices SensorChoicesFor(const SensorSetting* record);

// The pulse box left with `text`: its leading number cut to a whole number, or
// nothing when that number lies outside 0 to 4096 (message 0 is for the caller).
[[nodiscard]] std::optional<QString> AcceptPulses(const QString& text);

// The sensor dialog follows the running-system dialog: series 37, the station
// configured and its control method now the vector control.
[[nodiscard]] bool SensorDialogFollows();

// OK: message 17 and false when the station is not configured; otherwise the
// choices go into its sensor edit copy (without an encoder only the control method).
bool StoreSensorChoices(const SensorChoices& choices);
