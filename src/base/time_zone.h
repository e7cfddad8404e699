// The local time zone, read once for the whole run.
#pragma once

namespace korva {

// Without TZ set, the C library checks /etc/localtime again at every conversion of a time
// to or from local time, and every opening of a zip archive converts the time of each of
// its members: a start opens the resource archive several times and spent nearly a third
// of its time in those checks. TZ naming that same file makes the library read it once.
// A TZ the user set is kept. Call it first thing in a program, before any thread starts.
void ReadLocalTimeZoneOnce();

}  // namespace korva
