// The least System Block Read as plain steps: every station address 0 to 31 asked
// in order through the drive link's identification, the answer turned into a model
// of the model list (code and voltage class fitting, the drive's region preferred),
// its capacity and option cards only as that model lists them. The window that
// shows the progress and takes Cancel supplies a ReadProgress.
#pragma once

#include "app/link/InverterIdentity.h"
#include "app/system/DriveIdentityRec.h"

#include <cstdint>
#include <functional>

class ReadProgress {
public:
    virtual ~ReadProgress() = default;
    // True once the user cancelled; the stations not asked yet are marked as not asked
    // (kIdentityNotAsked).
    [[nodiscard]] virtual bool Cancelled() = 0;
    // Station `station` was asked (answered or failed).
    virtual void Update(int station) = 0;
    // Pending window events are let through.
    virtual void LetEventsThrough() = 0;
};

// Fills model, capacity and options of `rec` from a drive's identity; the model
// stays empty when no model of the model list fits or its capacity list lacks the
// drive's capacity. Options the model does not list are left empty.
void FitDriveIdentity(const InverterIdentity& identity, DriveIdentityRec& rec);

// How a station is asked (the drive link's IdentifyInverter when empty) and how an
// answer is fitted to the model list (FitDriveIdentity when empty).
using IdentifyStation = std::function<std::uint32_t(int station, std::int16_t& ok, InverterIdentity& identity)>;
using FitIdentity = std::function<void(const InverterIdentity& identity, DriveIdentityRec& rec)>;

// Clears the table and asks every address in turn, as one pass of reads (a drive that
// answered none of a request's attempts not asked again) with the window's events let
// through between requests and between attempts; a Cancel taken there sends nothing
// more, the drive it came within and the stations left marked not asked.
void ReadDriveIdentities(DriveIdentityTable& table, ReadProgress& progress, const FitIdentity& fit = {},
                         const IdentifyStation& identify = {});
