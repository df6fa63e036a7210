.pragma library

// Device-pack time-zone index -> the text the time-zone box shows, as written in English; the
// box shows translated(), with the places as the user's language writes them.
var texts = {
    "-480": QT_TRANSLATE_NOOP("TimeZones", "GMT-12:00 Eniwetok, Kwajalein"),
    "-440": QT_TRANSLATE_NOOP("TimeZones", "GMT-11:00 Midway Island, Samoa"),
    "-400": QT_TRANSLATE_NOOP("TimeZones", "GMT-10:00 Hawaii"),
    "-360": QT_TRANSLATE_NOOP("TimeZones", "GMT-09:00 Alaska"),
    "-320": QT_TRANSLATE_NOOP("TimeZones", "GMT-08:00 Las Vegas, San Francisco, Vancouver"),
    "-280": QT_TRANSLATE_NOOP("TimeZones", "GMT-07:00 Mountain Time, Denver"),
    "-281": QT_TRANSLATE_NOOP("TimeZones", "GMT-07:00 Arizona"),
    "-240": QT_TRANSLATE_NOOP("TimeZones", "GMT-06:00 Central Time (US and Canada)"),
    "-241": QT_TRANSLATE_NOOP("TimeZones", "GMT-06:00 Mexico City"),
    "-242": QT_TRANSLATE_NOOP("TimeZones", "GMT-06:00 Saskatchewan"),
    "-200": QT_TRANSLATE_NOOP("TimeZones", "GMT-05:00 Eastern Time, New York, Toronto"),
    "-201": QT_TRANSLATE_NOOP("TimeZones", "GMT-05:00 Bogota, Lima, Quito, Indiana"),
    "-180": QT_TRANSLATE_NOOP("TimeZones", "GMT-04:30 Caracas"),
    "-160": QT_TRANSLATE_NOOP("TimeZones", "GMT-04:00 Atlantic Time(Canada), La Paz"),
    "-140": QT_TRANSLATE_NOOP("TimeZones", "GMT-03:30 Newfoundland"),
    "-120": QT_TRANSLATE_NOOP("TimeZones", "GMT-03:00 Brasilia, Buenos Aires, Georgetown, Greenland, Sao Paulo, Santiago"),
    "-80": QT_TRANSLATE_NOOP("TimeZones", "GMT-02:00 Mid-Atlantic"),
    "-40": QT_TRANSLATE_NOOP("TimeZones", "GMT-01:00 Azores, Cape Verde Is."),
    "0": QT_TRANSLATE_NOOP("TimeZones", "GMT Casablanca, Greenwich Mean Time:Dublin, Edinburgh, Lisbon, London"),
    "40": QT_TRANSLATE_NOOP("TimeZones", "GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienna, Madrid, Paris"),
    "41": QT_TRANSLATE_NOOP("TimeZones", "GMT+01:00 Warsaw, Budapest, Bern"),
    "80": QT_TRANSLATE_NOOP("TimeZones", "GMT+02:00 Athens, Helsinki, Istanbul, Riga"),
    "81": QT_TRANSLATE_NOOP("TimeZones", "GMT+02:00 Cairo"),
    "82": QT_TRANSLATE_NOOP("TimeZones", "GMT+02:00 Lebanon"),
    "83": QT_TRANSLATE_NOOP("TimeZones", "GMT+02:00 Israel"),
    "120": QT_TRANSLATE_NOOP("TimeZones", "GMT+03:00 Baghdad, Kuwait, Riyadh, Nairobi"),
    "121": QT_TRANSLATE_NOOP("TimeZones", "GMT+03:00 Iraq, Minsk, Moscow"),
    "140": QT_TRANSLATE_NOOP("TimeZones", "GMT+03:30 Tehran"),
    "160": QT_TRANSLATE_NOOP("TimeZones", "GMT+04:00 Abu Dhabi, Muscat, Baku, Tbilisi, Yerevan, St. Petersburg"),
    "180": QT_TRANSLATE_NOOP("TimeZones", "GMT+04:30 Kabul"),
    "200": QT_TRANSLATE_NOOP("TimeZones", "GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg"),
    "220": QT_TRANSLATE_NOOP("TimeZones", "GMT+05:30 Calcutta, Chennai, Mumbai, New Delhi"),
    "230": QT_TRANSLATE_NOOP("TimeZones", "GMT+05:45 Kathmandu"),
    "240": QT_TRANSLATE_NOOP("TimeZones", "GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Novosibirsk"),
    "260": QT_TRANSLATE_NOOP("TimeZones", "GMT+06:30 Rangoon"),
    "280": QT_TRANSLATE_NOOP("TimeZones", "GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnoyarsk"),
    "320": QT_TRANSLATE_NOOP("TimeZones", "GMT+08:00 Beijing, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei"),
    "360": QT_TRANSLATE_NOOP("TimeZones", "GMT+09:00 Osaka, Sapporo, Tokyo, Seoul, Yakutsk"),
    "380": QT_TRANSLATE_NOOP("TimeZones", "GMT+09:30 Adelaide, Darwin"),
    "400": QT_TRANSLATE_NOOP("TimeZones", "GMT+10:00 Brisbane, Canberra, Melbourne, Sydney, Guam"),
    "401": QT_TRANSLATE_NOOP("TimeZones", "GMT+10:00 Vladivostok"),
    "440": QT_TRANSLATE_NOOP("TimeZones", "GMT+11:00 Magadan, Solomon Is., New Caledonia"),
    "480": QT_TRANSLATE_NOOP("TimeZones", "GMT+12:00 Auckland, Wellington, Fiji, Marshall Is."),
    "481": QT_TRANSLATE_NOOP("TimeZones", "GMT+12:00 Kamchatka"),
    "520": QT_TRANSLATE_NOOP("TimeZones", "GMT+13:00 Nuku'alofa")
};

// The zones that observe daylight saving time.
var daylightZones = ["-360", "-320", "-280", "-240", "-241", "-200", "-201", "-160", "-140", "-120",
                     "-80", "-40", "0", "40", "41", "80", "81", "82", "83", "120", "140", "380",
                     "400", "480"];

// The texts in the language installed now. A binding that calls it is evaluated again when the
// language changes (the engine re-evaluates every binding then).
function translated() {
    var out = {};
    for (var k in texts)
        out[k] = qsTranslate("TimeZones", texts[k]);
    return out;
}

// The index of a text the box shows, in English or in the language installed now.
function valueOf(text) {
    for (var k in texts) {
        if (texts[k] === text || qsTranslate("TimeZones", texts[k]) === text)
            return k;
    }
    return text;
}

function hasDaylight(value) {
    return daylightZones.indexOf(String(value)) >= 0;
}
