// Makes one call to the file system fail on purpose, to prove what the program does when any
// call fails: every call listed in file_system_faults.c, made while a fault is armed, is
// counted, and the nth of them (or, lasting, the nth and every one after it) fails as a bad
// disk would make it fail: EIO, or ENOSPC for a call that writes or reserves room. The call is
// otherwise passed on to the C library untouched; a failed close still closes, as Linux's
// does.
//
// The calls are replaced by defining them in the test program itself, which the dynamic
// linker looks in first, so that the program's code and the C++ library alike reach them.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// From now on counts the calls, and fails the nth (counting from 1); with lasting set, also
// every one after it.
void ArmFileSystemFault(long nth, int lasting);
// The same, counting only the calls on files whose path ends with name_suffix (a descriptor
// counts for the file it is open on), so that a fault lands in one file among a program's
// many (Qt's own, say). name_suffix must stay valid while armed.
void ArmFileSystemFaultOn(const char* name_suffix, long nth, int lasting);
// Stops counting and failing; the number of calls counted since ArmFileSystemFault.
long DisarmFileSystemFault(void);
// The name of the first call that was made to fail since ArmFileSystemFault, or NULL.
const char* FailedFileSystemCall(void);

#ifdef __cplusplus
}
#endif
