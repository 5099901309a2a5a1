import QtWebEngine

// What all login views share. A service knows the rider by its session cookie, so that must outlast the run.
WebEngineProfile {
    storageName: "login"
    offTheRecord: false
    persistentCookiesPolicy: WebEngineProfile.ForcePersistentCookies
    httpCacheType: WebEngineProfile.MemoryHttpCache
}
