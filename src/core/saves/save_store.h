#pragma once
// The store every saved value lives in: the running engine's settings, or, in a run that keeps nothing on disk (tools,
// tests without a data folder), one kept in memory until the program ends.

namespace hearth {
class SettingsStore;
}

hearth::SettingsStore& SaveStore();
