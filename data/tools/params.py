"""The parameter catalogue of the shipped model definition files: which parameters a
series has and the record line of each, in English and Japanese."""

# Pr: (English name, Japanese name, unit, increment, factory, ranges [(min, max)])
NAMED = {
    0: ("Torque boost", "トルクブースト", "%", "0.1", "6", [(0, 30)]),
    1: ("Maximum frequency", "上限周波数", "Hz", "0.01", "120", [(0, 120)]),
    2: ("Minimum frequency", "下限周波数", "Hz", "0.01", "0", [(0, 120)]),
    3: ("Base frequency", "基底周波数", "Hz", "0.01", "60", [(0, 400)]),
    4: ("Multi-speed setting (high speed)", "多段速度設定(高速)", "Hz", "0.01", "60", [(0, 400)]),
    5: ("Multi-speed setting (middle speed)", "多段速度設定(中速)", "Hz", "0.01", "30", [(0, 400)]),
    6: ("Multi-speed setting (low speed)", "多段速度設定(低速)", "Hz", "0.01", "10", [(0, 400)]),
    7: ("Acceleration time", "加速時間", "s", "0.1", "5", [(0, 3600)]),
    8: ("Deceleration time", "減速時間", "s", "0.1", "5", [(0, 3600)]),
    9: ("Electronic thermal O/L relay", "電子サーマル", "A", "0.01", "0", [(0, 500)]),
    10: ("DC injection brake operation frequency", "直流制動動作周波数", "Hz", "0.01", "3", [(0, 120), (9999, -1)]),
    11: ("DC injection brake operation time", "直流制動動作時間", "s", "0.1", "0.5", [(0, 10), (8888, -1)]),
    12: ("DC injection brake voltage", "直流制動電圧", "%", "0.1", "4", [(0, 30)]),
    13: ("Starting frequency", "始動周波数", "Hz", "0.01", "0.5", [(0, 60)]),
    14: ("Load pattern selection", "適用負荷選択", "", "1", "0", [(0, 5)]),
    15: ("Jog frequency", "JOG周波数", "Hz", "0.01", "5", [(0, 400)]),
    16: ("Jog acceleration/deceleration time", "JOG加減速時間", "s", "0.1", "0.5", [(0, 3600)]),
    17: ("MRS input selection", "MRS入力選択", "", "1", "0", [(0, 2)]),
    18: ("High speed maximum frequency", "高速上限周波数", "Hz", "0.01", "120", [(120, 400)]),
    19: ("Base frequency voltage", "基底周波数電圧", "V", "0.1", "9999", [(0, 1000), (8888, -1), (9999, -1)]),
    20: ("Acceleration/deceleration reference frequency", "加減速基準周波数", "Hz", "0.01", "60", [(1, 400)]),
    21: ("Acceleration/deceleration time increments", "加減速時間単位", "", "1", "0", [(0, 1)]),
    22: ("Stall prevention operation level", "ストール防止動作レベル", "%", "0.1", "150", [(0, 200), (9999, -1)]),
    23: ("Stall prevention operation level at double speed", "倍速時ストール防止動作レベル補正係数", "%", "0.1", "9999",
         [(0, 200), (9999, -1)]),
    24: ("Multi-speed setting (speed 4)", "多段速度設定(4速)", "Hz", "0.01", "9999", [(0, 400), (9999, -1)]),
    25: ("Multi-speed setting (speed 5)", "多段速度設定(5速)", "Hz", "0.01", "9999", [(0, 400), (9999, -1)]),
    26: ("Multi-speed setting (speed 6)", "多段速度設定(6速)", "Hz", "0.01", "9999", [(0, 400), (9999, -1)]),
    27: ("Multi-speed setting (speed 7)", "多段速度設定(7速)", "Hz", "0.01", "9999", [(0, 400), (9999, -1)]),
    29: ("Acceleration/deceleration pattern", "加減速パターン選択", "", "1", "0", [(0, 3)]),
    30: ("Regenerative function selection", "回生機能選択", "", "1", "0", [(0, 2)]),
    37: ("Speed display", "回転速度表示", "", "1", "0", [(0, 9998)]),
    38: ("Frequency setting voltage gain frequency", "周波数設定電圧ゲイン周波数", "Hz", "0.01", "60", [(1, 400)]),
    39: ("Frequency setting current gain frequency", "周波数設定電流ゲイン周波数", "Hz", "0.01", "60", [(1, 400)]),
    44: ("Second acceleration/deceleration time", "第2加減速時間", "s", "0.1", "5", [(0, 3600)]),
    45: ("Second deceleration time", "第2減速時間", "s", "0.1", "9999", [(0, 3600), (9999, -1)]),
    52: ("DU/PU main display data selection", "DU/PUメイン表示データ選択", "", "1", "0", [(0, 20)]),
    54: ("FM terminal function selection", "FM端子機能選択", "", "1", "1", [(1, 21)]),
    55: ("Frequency monitoring reference", "周波数監視基準", "Hz", "0.01", "60", [(0, 400)]),
    56: ("Current monitoring reference", "電流監視基準", "A", "0.01", "0", [(0, 500)]),
    57: ("Restart coasting time", "再始動フリーラン時間", "s", "0.1", "9999", [(0, 5), (9999, -1)]),
    58: ("Restart cushion time", "再始動立上り時間", "s", "0.1", "1", [(0, 60)]),
    63: ("Frequency jump 3B", "周波数ジャンプ3B", "Hz", "0.01", "9999", [(0, 400), (9999, -1)]),
    70: ("Special regenerative brake duty", "特殊回生ブレーキ使用率", "%", "0.1", "0", [(0, 30)]),
    71: ("Applied motor", "適用モータ", "", "1", "0", [(0, 23)]),
    72: ("PWM frequency selection", "PWM周波数選択", "", "1", "2", [(0, 15)]),
    73: ("Analog input selection", "アナログ入力選択", "", "1", "1", [(0, 5)]),
    77: ("Parameter write selection", "パラメータ書込選択", "", "1", "0", [(0, 2)]),
    78: ("Reverse rotation prevention selection", "逆転防止選択", "", "1", "0", [(0, 2)]),
    79: ("Operation mode selection", "運転モード選択", "", "1", "0", [(0, 8)]),
    80: ("Motor capacity", "モータ容量", "kW", "0.01", "9999", [(0.2, 55), (9999, -1)]),
    81: ("Number of motor poles", "モータ極数", "", "1", "9999", [(2, 10), (9999, -1)]),
    82: ("Motor excitation current", "モータ励磁電流", "A", "0.01", "9999", [(0, 500), (9999, -1)]),
    83: ("Rated motor voltage", "モータ定格電圧", "V", "0.1", "200", [(0, 1000)]),
    84: ("Rated motor frequency", "モータ定格周波数", "Hz", "0.01", "60", [(10, 120)]),
    96: ("Auto tuning setting/status", "オートチューニング設定/状態", "", "1", "0", [(0, 1), (101, -1)]),
    98: ("Middle frequency 1", "中間周波数1", "Hz", "0.01", "3", [(0, 400)]),
    100: ("V/F1 (first frequency)", "V/F1(第1周波数)", "Hz", "0.01", "9999", [(0, 400), (9999, -1)]),
    110: ("Third acceleration/deceleration time", "第3加減速時間", "s", "0.1", "9999", [(0, 3600), (9999, -1)]),
    111: ("Third deceleration time", "第3減速時間", "s", "0.1", "9999", [(0, 3600), (9999, -1)]),
    117: ("Communication station number", "通信局番", "", "1", "0", [(0, 31)]),
    118: ("Communication speed", "通信速度", "", "1", "192", [(48, 192)]),
    125: ("Terminal 2 frequency setting gain frequency", "端子2周波数設定ゲイン周波数", "Hz", "0.01", "60", [(0, 400)]),
    126: ("Terminal 4 frequency setting gain frequency", "端子4周波数設定ゲイン周波数", "Hz", "0.01", "60", [(0, 400)]),
    128: ("PID action selection", "PID動作選択", "", "1", "10", [(10, 11), (20, 21)]),
    156: ("Stall prevention operation selection", "ストール防止動作選択", "", "1", "0", [(0, 31), (100, 101)]),
    158: ("AM terminal function selection", "AM端子機能選択", "", "1", "1", [(1, 21)]),
    160: ("Extended function display selection", "拡張機能表示選択", "", "1", "0", [(0, 1), (9999, -1)]),
    173: ("User group 1 registration", "ユーザグループ1登録", "", "1", "9999", [(0, 999), (9999, -1)]),
    174: ("User group 1 deletion", "ユーザグループ1削除", "", "1", "9999", [(0, 999), (9999, -1)]),
    175: ("User group 2 registration", "ユーザグループ2登録", "", "1", "9999", [(0, 999), (9999, -1)]),
    176: ("User group 2 deletion", "ユーザグループ2削除", "", "1", "9999", [(0, 999), (9999, -1)]),
    180: ("RL terminal function selection", "RL端子機能選択", "", "1", "0", [(0, 99), (9999, -1)]),
    181: ("RM terminal function selection", "RM端子機能選択", "", "1", "1", [(0, 99), (9999, -1)]),
    182: ("RH terminal function selection", "RH端子機能選択", "", "1", "2", [(0, 99), (9999, -1)]),
    183: ("RT terminal function selection", "RT端子機能選択", "", "1", "3", [(0, 99), (9999, -1)]),
    184: ("AU terminal function selection", "AU端子機能選択", "", "1", "4", [(0, 99), (9999, -1)]),
    185: ("JOG terminal function selection", "JOG端子機能選択", "", "1", "5", [(0, 99), (9999, -1)]),
    186: ("CS terminal function selection", "CS端子機能選択", "", "1", "6", [(0, 99), (9999, -1)]),
    190: ("RUN terminal function selection", "RUN端子機能選択", "", "1", "0", [(0, 199), (9999, -1)]),
    191: ("SU terminal function selection", "SU端子機能選択", "", "1", "1", [(0, 199), (9999, -1)]),
    192: ("IPF terminal function selection", "IPF端子機能選択", "", "1", "2", [(0, 199), (9999, -1)]),
    193: ("OL terminal function selection", "OL端子機能選択", "", "1", "3", [(0, 199), (9999, -1)]),
    194: ("FU terminal function selection", "FU端子機能選択", "", "1", "4", [(0, 199), (9999, -1)]),
    195: ("ABC terminal function selection", "ABC端子機能選択", "", "1", "99", [(0, 199), (9999, -1)]),
    199: ("User's initial value setting", "ユーザ初期値設定", "", "1", "0", [(0, 16)]),
    200: ("Programmed operation minute/second selection", "プログラム運転分/秒選択", "", "1", "0", [(0, 3)]),
    231: ("Time-of-day setting", "時刻設定", "", "0.01", "0", [(0, 99.59)]),
    232: ("Multi-speed setting (speed 8)", "多段速度設定(8速)", "Hz", "0.01", "9999", [(0, 400), (9999, -1)]),
    233: ("Multi-speed setting (speed 9)", "多段速度設定(9速)", "Hz", "0.01", "9999", [(0, 400), (9999, -1)]),
    264: ("Power-failure deceleration time 1", "停電時減速時間1", "s", "0.1", "5", [(0, 3600)]),
    265: ("Power-failure deceleration time 2", "停電時減速時間2", "s", "0.1", "9999", [(0, 3600), (9999, -1)]),
    453: ("Second motor capacity", "第2モータ容量", "kW", "0.01", "9999", [(0.4, 55), (9999, -1)]),
    519: ("Trace function selection", "トレース機能選択", "", "1", "0", [(0, 1)]),
    530: ("Trace sampling interval", "トレースサンプリング間隔", "", "1", "1", [(1, 9998)]),
    531: ("Trace channel mode", "トレースチャネルモード", "", "1", "1", [(1, 4)]),
    532: ("Trace trigger 1 signal", "トレーストリガ1信号", "", "1", "9999", [(0, 99), (9999, -1)]),
    533: ("Trace trigger 2 signal", "トレーストリガ2信号", "", "1", "9999", [(0, 99), (9999, -1)]),
    534: ("Trace trigger level", "トレーストリガレベル", "", "1", "1000", [(600, 1400)]),
    535: ("Trace trigger condition", "トレーストリガ条件", "", "1", "0", [(0, 1)]),
    536: ("Trace pre-trigger", "トレースプリトリガ", "%", "1", "80", [(0, 100)]),
    538: ("Trace start", "トレース開始", "", "1", "0", [(0, 1)]),
    557: ("Current average value monitor signal output reference current", "電流平均値モニタ信号出力基準電流",
          "A", "0.01", "0", [(0, 500)]),
    560: ("Second frequency search gain", "第2周波数サーチゲイン", "%", "1", "9999", [(0, 32767), (9999, -1)]),
    561: ("PTC thermistor protection level", "PTCサーミスタ保護レベル", "ohm", "0.01", "9999", [(0.5, 30), (9999, -1)]),
    800: ("Control method selection", "制御方式選択", "", "1", "20", [(0, 20)]),
    821: ("Speed setting filter 2", "速度設定フィルタ2", "s", "0.001", "9999", [(0, 5), (9999, -1)]),
    851: ("Number of encoder pulses", "エンコーダパルス数", "", "1", "1024", [(0, 4096)]),
    852: ("Encoder rotation direction", "エンコーダ回転方向", "", "1", "1", [(0, 1)]),
    866: ("Torque monitoring reference", "トルクモニタ基準", "%", "0.1", "150", [(0, 400)]),
    893: ("Energy saving monitor reference (motor capacity)", "省エネモニタ基準(モータ容量)", "kW", "0.01", "0",
          [(0.1, 560)]),
    900: ("FM terminal calibration", "FM端子校正", "", "1", "0", [(0, 0)]),
    901: ("AM terminal calibration", "AM端子校正", "", "1", "0", [(0, 0)]),
    925: ("Motor temperature detection calibration", "モータ温度検出校正", "%", "0.01", "0", [(0, 200)]),
}

# Trace channel sources: a monitor item number, or 9999 for none.
for _channel in range(1, 11):
    NAMED[519 + _channel] = ("Trace channel %d source" % _channel, "トレースチャネル%d選択" % _channel, "", "1", "9999",
                             [(0, 99), (9999, -1)])

# Parameters that take two records (a frequency and an analog value each).
CALIBRATION_PAIRS = set(range(902, 906)) | set(range(915, 921)) | {922, 923} | set(range(926, 930))


def signed16(mask):
    return mask - 65536 if mask >= 32768 else mask


def function_mask(pr):
    tabs = [
        (0, lambda p: p <= 9 or p == 79),
        (1, lambda p: 10 <= p <= 59),
        (2, lambda p: 190 <= p <= 199 or p in (54, 55, 56, 158)),
        (3, lambda p: 44 <= p <= 50 or 100 <= p <= 116),
        (4, lambda p: 52 <= p <= 59 or 170 <= p <= 177),
        (5, lambda p: p in (57, 58) or 130 <= p <= 155),
        (6, lambda p: 60 <= p <= 78),
        (7, lambda p: 80 <= p <= 99 or p == 453),
        (8, lambda p: 117 <= p <= 124 or 300 <= p <= 342),
        (9, lambda p: 125 <= p <= 134),
        (10, lambda p: 178 <= p <= 189),
        (11, lambda p: 200 <= p <= 231),
        (12, lambda p: 900 <= p <= 939),
        (13, lambda p: 500 <= p <= 599),
        (14, lambda p: 800 <= p <= 899 or 400 <= p <= 452),
    ]
    mask = 0
    for bit, test in tabs:
        if test(pr):
            mask |= 1 << bit
    return signed16(mask)


def conditions(pr):
    """Read conditions as (kind, flags, value[, extra]) groups."""
    if pr == 79:
        return [("MODE", 0, "2")]
    if 300 <= pr <= 342:
        return [("OP", 1, "OPT-RS" if pr < 338 else "OPT-CC")]
    if pr == 233:
        return [("232", 0, "9999")]
    if pr in (129, 130):
        return [("128", 3, "10", "11")]
    if pr == 134:
        return [("128", 3, "10", "21"), ("MODE", 0, "2"), ("OP", 0, "OPT-DA"), ("79", 1, "0")]
    if pr in (851, 852):
        return [("OP", 1, "OPT-ENC")]
    return []


def generic(pr, japanese):
    groups = [
        (range(0, 100), "Basic function", "基本機能"),
        (range(100, 200), "Standard operation function", "標準運転機能"),
        (range(232, 300), "Extended function", "拡張機能"),
        (range(300, 400), "Communication setting", "通信設定"),
        (range(400, 500), "Second motor constant", "第2モータ定数"),
        (range(500, 600), "Application function", "応用機能"),
        (range(800, 900), "Control function", "制御機能"),
        (range(900, 940), "Calibration", "校正"),
    ]
    for numbers, en, ja in groups:
        if pr in numbers:
            return ("%s %d" % (ja if japanese else en, pr), "", "1", "0", [(0, 9999)])
    return ("%s %d" % ("パラメータ" if japanese else "Parameter", pr), "", "1", "0", [(0, 9999)])


def range_text(value):
    return ("%.7g" % value)


def record(pr, name, unit, inc, factory, ranges, conds, increments=None, range_check="0"):
    inc2, inc3 = increments if increments else ("-1", "-1")
    fields = [str(len(conds)), str(pr), str(1000 + pr), name, unit, inc, inc2, inc3, factory,
              str(function_mask(pr)), range_check, str(len(ranges))]
    for lo, hi in ranges:
        fields += [range_text(lo), range_text(hi)]
    for c in conds:
        fields += [c[0], str(c[1]), c[2]] + ([c[3]] if len(c) > 3 else [])
    return ",".join(fields)


ACC_DEC_TIMES = {7, 8, 16, 44, 45, 110, 111, 264, 265}


# The trace parameters, named only on the series that has the trace.
TRACE_PARAMS = set(range(519, 539))
TRACE_SERIES = 37


def records_of(pr, japanese, series):
    if pr in NAMED and (pr not in TRACE_PARAMS or series == TRACE_SERIES):
        en, ja, unit, inc, factory, ranges = NAMED[pr]
        name = ja if japanese else en
    elif 201 <= pr <= 230:
        step = pr - 200
        base = ("プログラム設定%d" if japanese else "Program set %d") % step
        parts = [("(回転方向)", " (direction)", "", "1", "0", [(0, 2)], "0"),
                 ("(周波数)", " (frequency)", "Hz", "0.01", "0", [(0, 400)], "1"),
                 ("(時間)", " (time)", "", "0.01", "0", [(0, 99.59)], "0")]
        return [record(pr, base + (ja if japanese else en), unit, inc, factory, ranges, [], range_check=check)
                for ja, en, unit, inc, factory, ranges, check in parts]
    elif pr in CALIBRATION_PAIRS:
        base = ("周波数設定校正%d" if japanese else "Frequency setting calibration %d") % pr
        return [record(pr, base + ("(周波数)" if japanese else " (frequency)"), "Hz", "0.01", "0", [(0, 400)], []),
                record(pr, base + ("(アナログ)" if japanese else " (analog)"), "%", "0.1", "0", [(0, 300)], [])]
    else:
        name, unit, inc, factory, ranges = generic(pr, japanese)
    if pr == 83 and series in (247, 37, 165):
        factory = "400"
    increments = ("0.01", "-1") if pr in ACC_DEC_TIMES else None
    return [record(pr, name, unit, inc, factory, ranges, conditions(pr), increments)]


def series_numbers(series, large):
    """The parameter numbers a series has, ascending."""
    def r(a, b):
        return list(range(a, b + 1))
    calibration = r(900, 939)
    if series == 191:
        numbers = r(0, 199) + calibration[:6]
    elif series == 0:
        numbers = r(0, 160) + r(180, 199) + calibration[:6]
    elif series == 37:
        numbers = r(0, 342) + r(400, 453) + r(500, 561) + r(800, 899) + calibration
    elif series == 247:
        numbers = r(0, 342) + r(500, 518) + r(537, 570) + (r(571, 599) if large else []) + r(800, 899) + calibration
    elif series == 245:
        numbers = r(0, 342) + calibration
    else:
        numbers = r(0, 299) + calibration
    return numbers


def parameter_records(series, japanese, large=False):
    lines = []
    for pr in series_numbers(series, large):
        lines.extend(records_of(pr, japanese, series))
    return lines
