#!/usr/bin/env python3
"""Writes the shipped reference tables (*.TBL): the language tables into data/files/jp
(Shift-JIS) and data/files/us (Windows-1252), the terminal tables shared by both
languages into data/program. Deterministic output.
Usage: gen_tables.py [data folder]   (default: the folder above this script)
"""
import os
import sys


def q(text):
    """A text item; quoted when it holds a comma or begins with a blank."""
    return '"%s"' % text if ("," in text or text.startswith(" ")) else text


def write(path, rows, encoding):
    with open(path, "wb") as f:
        f.write(("".join(",".join(str(x) for x in row) + "\r\n" for row in rows)).encode(encoding))


# code, help id, short name, English name, English explanation, Japanese name, Japanese explanation
ALARMS = [
    ("&H10", 3001, "E.OC1", "Overcurrent trip during acceleration", "The output current exceeded the limit during acceleration.",
     "加速中過電流遮断", "加速中に出力電流が過電流レベルを超えました。"),
    ("&H11", 3002, "E.OC2", "Overcurrent trip during constant speed", "The output current exceeded the limit, check the load.",
     "定速中過電流遮断", "定速中に出力電流が過電流レベルを超えました。"),
    ("&H12", 3003, "E.OC3", "Overcurrent trip during deceleration", "The output current exceeded the limit during deceleration.",
     "減速中過電流遮断", "減速中に出力電流が過電流レベルを超えました。"),
    ("&H20", 3004, "E.OV1", "Regenerative overvoltage trip during acceleration", "The bus voltage rose too high, check the supply.",
     "加速中回生過電圧遮断", "加速中に主回路直流電圧が規定値を超えました。"),
    ("&H21", 3005, "E.OV2", "Regenerative overvoltage trip during constant speed", "The bus voltage rose too high.",
     "定速中回生過電圧遮断", "定速中に主回路直流電圧が規定値を超えました。"),
    ("&H22", 3006, "E.OV3", "Regenerative overvoltage trip during deceleration", "Increase the deceleration time.",
     "減速・停止中回生過電圧遮断", "減速時間を長くしてください。"),
    ("&H30", 3007, "E.THT", "Drive overload trip", "The electronic thermal relay of the drive operated.",
     "インバータ過負荷遮断", "インバータ保護用電子サーマルが動作しました。"),
    ("&H31", 3008, "E.THM", "Motor overload trip", "The electronic thermal relay of the motor operated, check Pr.9.",
     "モータ過負荷遮断", "モータ保護用電子サーマルが動作しました。"),
    ("&H40", 3009, "E.FIN", "Fin overheat", "The heat sink overheated, check the fan and the ambient temperature.",
     "フィン過熱", "冷却フィンが過熱しました。"),
    ("&H50", 3010, "E.IPF", "Instantaneous power failure", "A power failure longer than 15 ms occurred.",
     "瞬時停電", "15ms以上の停電が発生しました。"),
    ("&H51", 3011, "E.UVT", "Undervoltage", "The supply voltage dropped.",
     "不足電圧", "電源電圧が低下しました。"),
    ("&H60", 3012, "E.OLT", "Stall prevention stop", "The output frequency fell to 1 Hz during stall prevention.",
     "ストール防止", "ストール防止動作で周波数が1Hzまで低下しました。"),
    ("&H70", 3013, "E.BE", "Brake transistor alarm", "The brake transistor is faulty.",
     "ブレーキトランジスタ異常", "ブレーキトランジスタに異常が発生しました。"),
    ("&H80", 3014, "E.GF", "Output side earth fault", "An earth fault current flowed on the output side.",
     "出力側地絡過電流", "出力側で地絡電流が流れました。"),
    ("&H90", 3015, "E.OHT", "External thermal relay operation", "The external thermal relay opened.",
     "外部サーマル動作", "外部サーマルリレーが動作しました。"),
    ("&HA0", 3016, "E.OPT", "Option alarm", "The plug-in option reported a fault.",
     "オプション異常", "オプションに異常が発生しました。"),
    ("&HB0", 3017, "E.PE", "Parameter storage device alarm", "The parameter memory is faulty.",
     "パラメータ記憶素子異常", "パラメータ記憶素子に異常が発生しました。"),
    ("&HB1", 3018, "E.PUE", "PU disconnection", "The parameter unit was disconnected.",
     "PU抜け", "パラメータユニットが外れました。"),
    ("&HC0", 3019, "E.CPU", "CPU error", "The internal CPU stopped, switch the power off and on.",
     "CPUエラー", "内蔵CPUに異常が発生しました。"),
    ("&HD0", 3020, "E.OS", "Overspeed occurrence", "The motor speed exceeded the overspeed level.",
     "過速度発生", "モータ速度が過速度設定レベルを超えました。"),
    ("&HD1", 3021, "E.ECT", "Encoder signal loss", "No encoder signal, check the wiring of the encoder.",
     "断線検出", "エンコーダ信号が断線しました。"),
    (0, 3000, "---", "No alarm", "No alarm is stored.", "異常なし", "異常履歴はありません。"),
]

# Usage bits of a monitor item: 8 data display, 4 meters, 2 oscilloscope, 1 health
# check, 32 trace. Display modes: 1 value, 2 input terminals, 4 output terminals,
# 6 range lamps, 7 software version, 8 value and unit as one text, 255 no display.
DISPLAY, METER, SCOPE, HEALTH, TRACE = 8, 4, 2, 1, 32
LIVE = DISPLAY | METER | SCOPE
VALUE, INPUTS, OUTPUTS, RANGE, VERSION, TEXT, NONE = 1, 2, 4, 6, 7, 8, 255
VECTOR, FAN = 37, 247

# The item number is the drive's monitor number; the code handed to the monitor read
# is 1536 + that number. Rows of one item stand together, the common row (series 0)
# and the rows of a series that differ. Order decides the item lists: each series'
# meter list (bit 4) runs position by position with the meters' full-scale defaults.
# item, English name, Japanese name, unit, use mask, display mode, series
MONITOR_ITEMS = [
    (0, "None", "なし", "", DISPLAY | METER | SCOPE | TRACE, NONE, 0),
    (1, "Output frequency", "出力周波数", "Hz", LIVE, VALUE, 0),
    (1, "Motor speed", "モータ回転数", "r/min", LIVE | TRACE, VALUE, VECTOR),
    (2, "Output current", "出力電流", "A", LIVE | HEALTH, VALUE, 0),
    (2, "Motor current", "モータ電流", "A", LIVE | TRACE, VALUE, VECTOR),
    (3, "Output voltage", "出力電圧", "V", LIVE | HEALTH, VALUE, 0),
    (3, "Output voltage", "出力電圧", "V", LIVE | TRACE, VALUE, VECTOR),
    (4, "Run signal", "運転信号", "", TRACE, VALUE, VECTOR),
    (5, "Frequency setting", "周波数設定値", "Hz", LIVE, VALUE, 0),
    (5, "Speed setting", "速度設定値", "r/min", LIVE | TRACE, VALUE, VECTOR),
    (6, "Running speed", "運転速度", "r/min", LIVE, VALUE, 0),
    (6, "Output frequency", "出力周波数", "Hz", LIVE | TRACE, VALUE, VECTOR),
    (7, "Motor torque", "モータトルク", "%", LIVE, VALUE, 0),
    (7, "Motor torque", "モータトルク", "%", LIVE | TRACE, VALUE, VECTOR),
    (8, "Converter output voltage", "コンバータ出力電圧", "V", LIVE | HEALTH, VALUE, 0),
    (8, "Converter output voltage", "コンバータ出力電圧", "V", LIVE | TRACE, VALUE, VECTOR),
    (9, "Regenerative brake duty", "回生ブレーキ使用率", "%", LIVE, VALUE, 0),
    (9, "Regenerative brake duty", "回生ブレーキ使用率", "%", LIVE | TRACE, VALUE, VECTOR),
    (10, "Electronic thermal relay load factor", "電子サーマル負荷率", "%", LIVE | HEALTH, VALUE, 0),
    (10, "Electronic thermal relay load factor", "電子サーマル負荷率", "%", LIVE | TRACE, VALUE, VECTOR),
    (11, "Output current peak value", "出力電流ピーク値", "A", DISPLAY | SCOPE | HEALTH, VALUE, 0),
    (11, "Output current peak value", "出力電流ピーク値", "A", DISPLAY | SCOPE | TRACE, VALUE, VECTOR),
    (12, "Converter output voltage peak value", "コンバータ出力電圧ピーク値", "V", DISPLAY | SCOPE | HEALTH, VALUE, 0),
    (12, "Converter output voltage peak value", "コンバータ出力電圧ピーク値", "V", DISPLAY | SCOPE | TRACE, VALUE,
     VECTOR),
    (13, "Input power", "入力電力", "kW", LIVE, VALUE, 0),
    (13, "Input power", "入力電力", "kW", DISPLAY | SCOPE, VALUE, VECTOR),
    (14, "Output power", "出力電力", "kW", LIVE, VALUE, 0),
    (14, "Output power", "出力電力", "kW", DISPLAY | SCOPE, VALUE, VECTOR),
    (15, "Input terminal status", "入力端子状態", "", DISPLAY, INPUTS, 0),
    (15, "Input terminal status", "入力端子状態", "", DISPLAY | TRACE, INPUTS, VECTOR),
    (16, "Output terminal status", "出力端子状態", "", DISPLAY, OUTPUTS, 0),
    (16, "Output terminal status", "出力端子状態", "", DISPLAY | TRACE, OUTPUTS, VECTOR),
    (17, "Load meter", "負荷メータ", "%", LIVE | HEALTH, VALUE, 0),
    (17, "Load meter", "負荷メータ", "%", LIVE | TRACE, VALUE, VECTOR),
    (18, "Motor excitation current", "モータ励磁電流", "A", LIVE, VALUE, 0),
    (18, "Motor excitation current", "モータ励磁電流", "A", 0, VALUE, 165),
    (18, "Motor excitation current", "モータ励磁電流", "A", LIVE | TRACE, VALUE, VECTOR),
    (19, "Position pulse", "位置パルス", "", DISPLAY | TRACE, VALUE, VECTOR),
    (20, "Cumulative energization time", "累積通電時間", "hr", DISPLAY | HEALTH, TEXT, 0),
    (20, "Cumulative energization time", "累積通電時間", "hr", DISPLAY | TRACE, TEXT, VECTOR),
    (21, "Analog input", "アナログ入力", "%", DISPLAY | SCOPE | TRACE, VALUE, VECTOR),
    (22, "Orientation status", "オリエント状態", "", DISPLAY | TRACE, RANGE, VECTOR),
    (23, "Actual operation time", "実稼働時間", "hr", DISPLAY | HEALTH, TEXT, 0),
    (23, "Actual operation time", "実稼働時間", "hr", DISPLAY | TRACE, TEXT, VECTOR),
    (24, "Motor load factor", "モータ負荷率", "%", DISPLAY | SCOPE, VALUE, 0),
    (24, "Motor load factor", "モータ負荷率", "%", LIVE, VALUE, FAN),
    (24, "Motor load factor", "モータ負荷率", "%", LIVE | TRACE, VALUE, VECTOR),
    (32, "Torque command", "トルク指令", "%", LIVE | TRACE, VALUE, VECTOR),
    (33, "Torque current command", "トルク電流指令", "%", LIVE | TRACE, VALUE, VECTOR),
    (34, "Motor output", "モータ出力", "kW", LIVE | TRACE, VALUE, VECTOR),
    (35, "Feedback pulse", "フィードバックパルス", "", DISPLAY | TRACE, VALUE, VECTOR),
    (36, "Torque bias", "トルクバイアス", "%", DISPLAY | SCOPE | TRACE, VALUE, VECTOR),
    (38, "Trace status", "トレース状態", "", DISPLAY, VALUE, VECTOR),
    (50, "Energy saving effect", "省エネ効果", "kW", LIVE, VALUE, FAN),
    (50, "Torque current", "トルク電流", "A", SCOPE | TRACE, VALUE, VECTOR),
    (51, "Excitation current", "励磁電流", "A", SCOPE | TRACE, VALUE, VECTOR),
    (52, "PID set point", "PID目標値", "%", LIVE, VALUE, FAN),
    (52, "U-phase current", "U相電流", "A", SCOPE | TRACE, VALUE, VECTOR),
    (53, "PID measured value", "PID測定値", "%", LIVE, VALUE, FAN),
    (53, "W-phase current", "W相電流", "A", SCOPE | TRACE, VALUE, VECTOR),
    (54, "Torque voltage command", "トルク電圧指令", "V", SCOPE | TRACE, VALUE, VECTOR),
    (55, "Excitation voltage command", "励磁電圧指令", "V", SCOPE | TRACE, VALUE, VECTOR),
    (56, "Output voltage command", "出力電圧指令", "V", SCOPE | TRACE, VALUE, VECTOR),
    (57, "Speed command", "速度指令", "r/min", SCOPE | TRACE, VALUE, VECTOR),
    (90, "Software version", "ソフトウェアバージョン", "", DISPLAY, VERSION, 0),
]
MONITOR_BASE = 1536

# message number, help id, English name and text, Japanese name and text
NAK_ERRORS = [
    (0, 4100, "Computer NAK error", "The drive rejected the request, check the request data.",
     "コンピュータNAKエラー", "要求データに誤りがあります。"),
    (1, 4101, "Parity error", "The parity of the request did not match the setting.", "パリティエラー", "パリティが設定と一致しません。"),
    (2, 4102, "Sum check error", "The sum check of the request is wrong.", "サムチェックエラー", "サムチェックが一致しません。"),
    (3, 4103, "Protocol error", "The request is not in the protocol, or the monitor item is 0.", "プロトコルエラー",
     "要求がプロトコルに合っていません。"),
    (4, 4104, "Framing error", "The stop bit of the request is wrong.", "フレーミングエラー", "ストップビットが一致しません。"),
    (5, 4105, "Overrun error", "The next request came before the drive finished receiving.", "オーバーランエラー",
     "受信完了前に次のデータが送られました。"),
    (6, 4106, "Reserved error", "An undefined error was reported by the drive.", "予備エラー", "未定義のエラーです。"),
    (7, 4107, "Character error", "The request holds a character that is not allowed.", "キャラクタエラー",
     "使用できない文字を受信しました。"),
    (8, 4108, "Reserved error", "An undefined error was reported by the drive.", "予備エラー", "未定義のエラーです。"),
    (9, 4109, "Reserved error", "An undefined error was reported by the drive.", "予備エラー", "未定義のエラーです。"),
    (10, 4110, "Mode error", "The drive is not in the operation mode that allows this request.", "モードエラー",
     "運転モードが違います。"),
    (11, 4111, "Instruction code error", "The drive does not know the instruction code.", "命令コードエラー",
     "存在しない命令コードです。"),
    (12, 4112, "Data range error", "The data is outside its allowed range.", "データ範囲エラー", "データが範囲外です。"),
    (13, 4113, "Reserved error", "An undefined error was reported by the drive.", "予備エラー", "未定義のエラーです。"),
    (14, 4114, "Write disabled error", "Writing is disabled by Pr.77, or the drive is running.", "書込禁止エラー",
     "Pr.77の設定または運転中のため書き込めません。"),
    (15, 4115, "Reserved error", "An undefined error was reported by the drive.", "予備エラー", "未定義のエラーです。"),
    (17, 4117, "Argument range error", "An index or number is out of its range.", "引数範囲エラー", "番号が範囲外です。"),
    (21, 4121, "Memory error", "There was no memory for the returned text.", "メモリエラー", "メモリが不足しています。"),
    (22, 4122, "Terminal position error", "The terminal position is outside its range.", "端子位置エラー",
     "端子位置が範囲外です。"),
    (25, 4125, "Data range error", "The value cannot be sent, it is outside its range.", "データ範囲エラー",
     "設定値が範囲外のため送信できません。"),
    (27, 4127, "Mode error", "The drive refused the request in this operation mode.", "モードエラー",
     "この運転モードでは実行できません。"),
    (80, 4180, "Operation mode error", "Only the operation modes EXT, PU and LNK can be set.", "運転モード指定エラー",
     "運転モードはEXT、PU、LNKのみ指定できます。"),
    (-1, 4199, "Link error", "The serial link reported an unknown error.", "回線エラー", "回線で不明なエラーが発生しました。"),
    (2000, 4200, "No error", "The operation ended normally.", "正常", "正常に終了しました。"),
    (2001, 4201, "Time out", "The drive did not answer, check the wiring and the communication settings.", "タイムアウト",
     "応答がありません。配線と通信設定を確認してください。"),
    (2002, 4202, "Send error", "The request could not be sent, an argument was wrong.", "送信エラー",
     "送信できません。引数が正しくありません。"),
    (2003, 4203, "Sum error", "The sum check of the reply is wrong.", "サムエラー", "応答のサムチェックが一致しません。"),
    (2004, 4204, "NAK error", "The drive answered with NAK.", "NAKエラー", "NAK応答を受信しました。"),
    (2005, 4205, "Receive error", "The reply could not be received.", "受信エラー", "受信できません。"),
    (2006, 4206, "No node", "The line or its settings are not usable, check the communication settings.", "局なし",
     "通信設定を確認してください。"),
    (2007, 4207, "No connection", "No station is configured, or the station number is wrong.", "未接続",
     "局が設定されていないか局番が違います。"),
]

INPUT_FUNCTIONS = [(0, "RL"), (1, "RM"), (2, "RH"), (3, "RT"), (4, "AU"), (5, "JOG"), (6, "CS"), (7, "OH"),
                   (8, "REX"), (9, "X9"), (10, "X10"), (11, "X11"), (12, "X12"), (13, "X13"), (14, "X14"),
                   (16, "X16"), (18, "X18"), (24, "MRS"), (25, "STOP"), (60, "STF"), (61, "STR"), (62, "RES"),
                   (9999, "--")]
OUTPUT_FUNCTIONS = [(0, "RUN"), (1, "SU"), (2, "IPF"), (3, "OL"), (4, "FU"), (5, "FU2"), (6, "FU3"), (7, "RBP"),
                    (8, "THP"), (11, "RY"), (12, "Y12"), (13, "Y13"), (14, "FDN"), (15, "FUP"), (16, "RL"),
                    (25, "FAN"), (26, "FIN"), (95, "Y95"), (98, "LF"), (99, "ABC"), (9999, "--")]

# mask, English text, Japanese text
TROUBLE_A1 = [
    (1, "The acceleration time is too short for the load.", "負荷に対して加速時間が短すぎます。"),
    (2, "The deceleration time is too short for the load.", "負荷に対して減速時間が短すぎます。"),
    (4, "The torque boost is too high.", "トルクブーストが大きすぎます。"),
    (8, "The load is too heavy, check the machine.", "負荷が重すぎます。機械を確認してください。"),
    (16, "The supply voltage is too high.", "電源電圧が高すぎます。"),
    (32, "The supply voltage dropped, check the power supply.", "電源電圧が低下しました。"),
    (64, "The output side is short-circuited or earthed.", "出力側が短絡または地絡しています。"),
    (128, "The cooling fan has stopped.", "冷却ファンが停止しています。"),
    ("&H100", " The ambient temperature is too high, check the ventilation.", " 周囲温度が高すぎます。"),
    ("&H200", "The electronic thermal setting (Pr.9) does not match the motor.", "電子サーマルの設定(Pr.9)がモータと合っていません。"),
]
TROUBLE_A2 = [
    (1, "The frequency setting signal is not input.", "周波数設定信号が入力されていません。"),
    (2, "The start signal is not input.", "始動信号が入力されていません。"),
    (4, "The maximum frequency (Pr.1) is set to 0 Hz.", "上限周波数(Pr.1)が0Hzです。"),
    (8, "The MRS signal is on, the output is shut off.", "MRS信号がONで出力が遮断されています。"),
    (16, "The operation mode does not match the command source, check Pr.79.", "運転モードと指令元が合っていません。Pr.79を確認してください。"),
    (32, "The reverse rotation is prevented (Pr.78).", "逆転防止(Pr.78)が設定されています。"),
    ("&H40", "The starting frequency (Pr.13) is higher than the setting.", "始動周波数(Pr.13)が設定値より大きくなっています。"),
]

# code, English text, Japanese text, colour (&HBBGGRR as decimal), class, series
TRACE_STATUS = [
    (0, "Trace stopped", "トレース停止", 12632256, 0, 0),
    (1, "Waiting for trigger", "トリガ待ち", 65535, 1, 0),
    (2, "Tracing", "トレース中", 65280, 1, 0),
    (3, "Trace completed", "トレース完了", 16711680, 0, 0),
    (4, "Trace memory error", "トレースメモリ異常", 255, 2, 0),
    (2, "Sampling", "サンプリング中", 65280, 1, 37),
    (5, "Reading trace memory", "トレースメモリ読出中", 8421376, 2, 37),
]

# code, English name, Japanese name, series (two lists)
TRIGGERS_1 = [
    (0, "Output frequency", "出力周波数", 0),
    (1, "Output current", "出力電流", 0),
    (1, "Motor current", "モータ電流", 37),
    (2, "Converter output voltage", "コンバータ出力電圧", 0),
    (3, "Motor torque", "モータトルク", 0),
    (4, "Motor speed", "モータ回転数", 37),
    (5, "", "", 37),
    (5, "Speed command", "速度指令", 0),
    (9999, "None", "なし", 0),
    (10, "Input terminal, rising edge", "入力端子 立上り", 0),
    (11, "Output terminal, rising edge", "出力端子 立上り", 0),
]
TRIGGERS_2 = [
    (0, "Input terminal STF", "入力端子STF", 0),
    (1, "Input terminal STR", "入力端子STR", 0),
    (2, "Alarm output", "異常出力", 0),
    (3, "Orientation complete", "オリエント完了", 37),
    (9999, "None", "なし", 0),
    (4, "Trace start command", "トレース開始指令", 0),
]

TRACE_INPUTS = [(1, "STF", 0), (2, "STR", 0), (4, "RH", 0), (8, "RM", 0), (16, "RL", 0), (32, "JOG", 0),
                (64, "RT", 0), (128, "AU", 0), (256, "STOP", 0), (512, "MRS", 0), (1024, "RES", 0),
                (2048, "CS", 0), (4096, "X12", 37), (8192, "X13", 37), (16384, "X14", 37)]
TRACE_OUTPUTS = [(1, "RUN", 0), (2, "SU", 0), (4, "IPF", 0), (8, "OL", 0), (16, "FU", 0), (32, "ABC", 0),
                 (32, "ALM", 37), (64, "Y12", 37), (128, "Y13", 37)]

# code, English message, Japanese message
ANALYZER_ALARMS = [
    (0, "The machine analyzer stopped with an error.", "マシンアナライザがエラーで停止しました。"),
    (1, "The motor did not start, check the start signal and the wiring.", "モータが起動しません。始動信号と配線を確認してください。"),
    (2, "The torque setting is too small to vibrate the machine.", "トルク設定が小さすぎます。"),
    (3, "The speed exceeded the limit, decrease the torque setting.", "速度が制限値を超えました。トルク設定を小さくしてください。"),
    (4, "The stroke limit was reached.", "ストロークリミットに達しました。"),
    (5, "The drive tripped during the measurement.", "測定中にインバータがトリップしました。"),
    (6, "The measured data are not valid, measure again.", "測定データが無効です。再度測定してください。"),
]


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    languages = (("jp", "J", "cp932", True), ("us", "E", "cp1252", False))
    for folder, letter, enc, ja in languages:
        out = os.path.join(data, "files", folder)
        write(os.path.join(out, "ALARM%s.TBL" % letter),
              [(c, h, s, q(jn if ja else en), q(jx if ja else ex)) for c, h, s, en, ex, jn, jx in ALARMS], enc)
        write(os.path.join(out, "MONIDAT%s.TBL" % letter),
              [(i, q(jn if ja else en), u, m, d, 0, MONITOR_BASE + i, s) for i, en, jn, u, m, d, s in MONITOR_ITEMS], enc)
        write(os.path.join(out, "NAKERR%s.TBL" % letter),
              [(c, h, q(jn if ja else en), q(jt if ja else et)) for c, h, en, et, jn, jt in NAK_ERRORS], enc)
        header = ("マスク", "説明") if ja else ("Mask", "Explanation")
        rows = [header] + [(m, q(j if ja else e)) for m, e, j in TROUBLE_A1] + [("A2", "")] + \
               [(m, q(j if ja else e)) for m, e, j in TROUBLE_A2]
        write(os.path.join(out, "TRBL%s.TBL" % letter), rows, enc)
        write(os.path.join(out, "TrcStat%s.TBL" % letter),
              [(c, q(j if ja else e), col, cl, s) for c, e, j, col, cl, s in TRACE_STATUS], enc)
        for number, table in ((1, TRIGGERS_1), (2, TRIGGERS_2)):
            write(os.path.join(out, "TrcTrg%d%s.TBL" % (number, letter)),
                  [(c, c, q(j if ja else e), s) for c, e, j, s in table], enc)
        write(os.path.join(out, "AnaAlrm%s.TBL" % letter),
              [(c, q(j if ja else e)) for c, e, j in ANALYZER_ALARMS], enc)
    program = os.path.join(data, "program")
    write(os.path.join(program, "INPUT.TBL"), INPUT_FUNCTIONS, "ascii")
    write(os.path.join(program, "OUTPUT.TBL"), OUTPUT_FUNCTIONS, "ascii")
    write(os.path.join(program, "TrcInput.TBL"), TRACE_INPUTS, "ascii")
    write(os.path.join(program, "TrcOutpt.TBL"), TRACE_OUTPUTS, "ascii")


if __name__ == "__main__":
    main()
