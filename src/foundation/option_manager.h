#pragma once

namespace brimbo {

/// The player's switches, kept in "opt.dat". All start on, and every change is saved at once.
class OptionManager {
public:
    static void Initialize() { Load(); }
    /// Without a readable file nothing changes. A switch that the file lacks goes off.
    static void Load();
    static void Save();

    /// Also starts or stops the music.
    static void EnableBGM(bool enable);
    static void EnableEffect(bool enable) { Store(_enableEffect, enable); }
    static void EnableVibration(bool enable) { Store(_enableVibration, enable); }
    /// The help window at the start of a match.
    static void EnableHelp(bool enable) { Store(_enableHelp, enable); }
    static void EnablePush(bool enable) { Store(_enablePush, enable); }

    static bool GetEnableBGM() { return _enableBGM; }
    static bool GetEnableEffect() { return _enableEffect; }
    static bool GetEnableVibration() { return _enableVibration; }
    static bool GetEnableHelp() { return _enableHelp; }
    static bool GetEnablePush() { return _enablePush; }

private:
    struct Switch {
        const char* attribute;
        bool& flag;
    };

    static void Store(bool& flag, bool value);

    static inline bool _enableBGM = true;
    static inline bool _enableEffect = true;
    static inline bool _enableVibration = true;
    static inline bool _enableHelp = true;
    static inline bool _enablePush = true;

    // Players' files spell it "vibation".
    static constexpr Switch SWITCHES[] = {{"bgm", _enableBGM},
                                          {"effect", _enableEffect},
                                          {"vibation", _enableVibration},
                                          {"help", _enableHelp},
                                          {"push", _enablePush}};
};

}  // namespace brimbo
