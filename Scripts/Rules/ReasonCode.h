/*
 * Holds only named integer constants, all with different values, so a `switch` may list any of
 * them together. They are plain `int`s, so a number taken from a message compares with them
 * without a cast. The numbers have gaps, as from 40208 to 40211, so none can be worked out from
 * its neighbour. Being `inline`, they need no definition in a source file.
 */
#pragma once

/// Why a backend call failed. docs/protocol.md says when each is sent.
namespace pw::rules::ReasonCode {

inline constexpr int MalformedRequest = 40001;
inline constexpr int UnknownOperation = 40002;
inline constexpr int RequestTooLarge = 40003;
inline constexpr int TooManyRequests = 40004;
inline constexpr int ProfileMismatch = 40207;
inline constexpr int ProfileMissing = 40208;
inline constexpr int IdentityTaken = 40211;
inline constexpr int IdentityAlreadyAttached = 40212;
inline constexpr int InvalidCredentials = 40213;
inline constexpr int InvalidName = 40214;
inline constexpr int SessionExpired = 40303;
inline constexpr int WrongPassword = 40307;
inline constexpr int UnsupportedSignIn = 40315;
inline constexpr int AppTooOld = 40322;
inline constexpr int NoSession = 40356;
inline constexpr int NotForSale = 40384;
inline constexpr int InsufficientFunds = 40385;
inline constexpr int InvalidReceipt = 40386;
inline constexpr int NoSuchLobby = 40401;
inline constexpr int NoSuchTicket = 40402;
inline constexpr int NoSuchOrder = 40403;
inline constexpr int InternalError = 50000;
inline constexpr int Unavailable = 50300;
inline constexpr int Unreachable = 90001;

} // namespace pw::rules::ReasonCode
