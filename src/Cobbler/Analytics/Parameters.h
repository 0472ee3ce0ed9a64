#pragma once

namespace Analytics
{

// Parameter names of the analytics boundary; the ones marked are declared but not sent.
struct Parameters
{
    static constexpr const char* EventTimestamp = "event_timestamp";
    static constexpr const char* Placement = "placement";
    static constexpr const char* FailReason = "fail_reason";
    static constexpr const char* AppsflyerDeviceId = "appsflyer_device_id";
    // Not sent.
    static constexpr const char* FirstDebugParam = "first_debug_para";
    static constexpr const char* SecondDebugParam = "second_debug_param";
    static constexpr const char* DeviceOs = "device_os";
    static constexpr const char* Device_idfa = "device_IDFA";
    static constexpr const char* DeviceModel = "device_model";
    static constexpr const char* AppVersion = "app_version";
    static constexpr const char* OpenTimestamp = "open_timestamp";
    static constexpr const char* Country = "country";
};

// Debug values, not sent.
struct Values
{
    static constexpr const char* DebugValue = "DebugValue";
    static constexpr const char* SecondDebugValue = "SecondDebugValue";
};

} // namespace Analytics
