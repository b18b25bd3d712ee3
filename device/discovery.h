// Finding the reader among the drives.
#pragma once

#include <cstdio>
#include <functional>

#include "platform/error.h"

namespace orvik::device {

// The label search over drives A to Z: the first removable drive whose volume
// label and identity both begin with tag (first three characters) or "GEN".
// Prints "FW:<identity>" for every identity it reads. Writes the label side.
bool find_device(const char* tag);

// The letter scan over drives D to Z, or only the drive letter when it is not
// 0: the first removable drive whose identity can be read and, when tag is not
// null, begins with tag. Writes the letter side. 1 when found, 0 when not.
int open_device(char letter, const char* tag);

// Where the label search writes its "FW:" lines; standard output by default.
void set_diagnostic_stream(std::FILE* stream);

// Takes over the "FW:" lines, for a front end that words them itself: printer
// gets each identity text (at most 16 bytes, NUL-terminated, as the device
// gave it). Null gives the lines back to the stream. Set it while no search
// is running.
void set_diagnostic_printer(std::function<void(const char* identity)> printer);

// What a search concluded about one drive it examined.
enum class DriveVerdict {
    NoRoot,  // nothing is there to examine: no volume, or a mapped folder that is missing
    NotRemovable,
    LabelWithoutTag,     // label search only
    NoIdentity,          // the identity file could not be opened or yielded no bytes
    IdentityWithoutTag,  // the identity does not begin with the tag
    Accepted,
};

// Told of every drive either search examines, for front ends that explain a
// search; none by default. Set it while no search is running. reason is the
// system's, where one made the drive fail ("O-DRIVER.DMP: Permission
// denied"), and unset where the drive's contents did.
using DiscoveryObserver = std::function<void(char letter, DriveVerdict verdict, const platform::Error& reason)>;
void set_discovery_observer(DiscoveryObserver observer);

}  // namespace orvik::device
