/*
 * Fixes the platform at compile time from predefined macros; whatever is neither Android nor iOS
 * counts as Desktop.
 */
#pragma once

namespace rw {

enum class Platform { Desktop, Android, IOS };

#if defined(__ANDROID__)
inline constexpr Platform kPlatform = Platform::Android;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
inline constexpr Platform kPlatform = Platform::IOS;
#else
inline constexpr Platform kPlatform = Platform::Desktop;
#endif

} // namespace rw
