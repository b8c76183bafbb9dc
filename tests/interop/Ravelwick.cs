// The save record as the platform's binary serializer sees it: the same class,
// the same sample records, and the serializer itself, to check our save file
// against. Compiled at test time into Ravelwick.exe (the assembly's name is the
// library name the file records).
//
//   mono Ravelwick.exe write default|full|odd OUT.bin OUT.json   the record and its JSON
//   mono Ravelwick.exe write-random SEED COUNT DIR                DIR/random-I.bin and .json
//   mono Ravelwick.exe json IN.bin OUT.json                      a file read back, as JSON
//   mono Ravelwick.exe rewrite IN.bin OUT.bin                    a file read and written again
//   mono Ravelwick.exe bench IN.bin N                            write and read times per iteration
//
// The JSON is byte for byte what SaveCodec::ToJson prints.

using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Numerics;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class SaveData
{
    public long gold = 0;
    public int gems = 10;
    public string savedTime = "";
    public int hiddenLevelID = 0;
    public int totalStreetCount = 0;
    public int currentStreet = 0;
    public int cityProgress = 0;
    public int currentCity = 0;
    public int cityNameLoc = 0;
    public int cityTerrainLoc = 0;
    public int bossModelLoc = 0;
    public int savedCount = 0;
    public int autoAim = 1;
    public int zombiePathLoc = 0;
    public int offeredCount = 0;
    public int rescueLoc = 0;
    public int rescueRewardLoc = 0;
    public int gunShopVisit = 0;
    public int mysteryRewardLoc = 0;
    public List<string> safeHousePeople = new List<string>();
    public List<string> safeHousePeoplePre = new List<string>();
    public List<int> safeHousePeopleHair = new List<int>();
    public List<int> safeHousePeopleDress = new List<int>();
    public List<int> safeHousePeopleHat = new List<int>();
    public List<int> safeHousePeoplePants = new List<int>();
    public List<int> safeHousePeopleShirt = new List<int>();
    public List<int> safeHousePeoplePreHair = new List<int>();
    public List<int> safeHousePeoplePreDress = new List<int>();
    public List<int> safeHousePeoplePreHat = new List<int>();
    public List<int> safeHousePeoplePrePants = new List<int>();
    public List<int> safeHousePeoplePreShirt = new List<int>();
    public List<int> jobsTracker = new List<int>();
    public int safeHouseMax = 3;
    public int safeHouseMoneyMax = 300;
    public int safeHouseLevel = 0;
    public int basicJobLoc = 0;
    public int rewardJobLoc = 0;
    public int currentLevel = 0;
    public int levelLoopLoc = 0;
    public int levelProgress = 0;
    public int extrasLoc = 0;
    public int bossCounter = 0;
    public int isBoss = 0;
    public int killedCount = 0;
    public int milesLeft = 1000;
    public int roadsFinished = 0;
    public int firstGrenade = 0;
    public int firstGunMenu = 0;
    public int firstVehicleMenu = 0;
    public int firstExit = 0;
    public int firstSafeHouse = 0;
    public int firstElite = 0;
    public int upgrade0 = 0;
    public int upgrade1 = 0;
    public int upgrade2 = 0;
    public int cashBoxCash = 0;
    public int firstCatch = 0;
    public int currentGun = 0;
    public List<int> gunStatus = new List<int> { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    public List<int> gunReward = new List<int> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    public int currentVehicle = 0;
    public int vehicleReward = 0;
    public int didAskSurvey = 0;
    public float moralGood = 0;
    public float moralBad = 0;
    public int questionLoc = 0;
    public int bombTutorial = 0;
    public string activeLanguage = "eng";
    public int languageSet = 0;
    public bool audioEnabled = true;
    public bool removedAds = false;
    public bool firstOpen = true;
    public bool haptics = true;
    public int didEnjoy = -1;
    public int didAskRate = 0;
    public int didAskNotification = 0;
    public int didFirstGunShop = 0;
    public int gdprPassed = 1;
    public int hasAcceptedGDPR = 1;
    public int personalisedAds = 1;
    public int analyticsOn = 1;
    public int secondsPlayedGame = 0;
}

// The records of tests/game/core/save/SaveSamples.h, built with the same steps.
static class Samples
{
    static readonly string[] Residents = {
        "Anna", "Zoë", "Łukasz", "Søren", "José", "Jürgen", "Chloé", "Émile", "美咲",
        "ユキ", "Дмитрий", "Ayşe", "Nguyễn", "Ana 🌟", "O'Brien", "Mia", "Leo", "Noah",
        "Ella", "Omar", "Ivy", "Kai", "Rosa", "Finn", "Zoë",
    };

    public static SaveData Full()
    {
        var r = new SaveData();
        r.gold = 9876543210;
        r.gems = 35;
        r.savedTime = "2024-03-17 18:42:05";
        r.hiddenLevelID = 57;
        r.totalStreetCount = 57;
        r.currentStreet = 3;
        r.cityProgress = 57;
        r.currentCity = 11;
        r.cityNameLoc = 4;
        r.cityTerrainLoc = 2;
        r.bossModelLoc = 5;
        r.savedCount = 412;
        r.autoAim = 0;
        r.zombiePathLoc = 7;
        r.offeredCount = 9;
        r.rescueLoc = 13;
        r.rescueRewardLoc = 6;
        r.gunShopVisit = 8;
        r.mysteryRewardLoc = 21;
        for (int i = 0; i < 25; ++i) {
            r.safeHousePeople.Add(Residents[i]);
            r.safeHousePeopleHair.Add(i % 5);
            r.safeHousePeopleDress.Add(i * 3 % 7);
            r.safeHousePeopleHat.Add(i % 4);
            r.safeHousePeoplePants.Add((i + 2) % 6);
            r.safeHousePeopleShirt.Add(i * 5 % 8);
            r.jobsTracker.Add(i % 3);
        }
        foreach (string name in new[] { "Mara", null, "Zoë", "Ивана", "Anna" }) r.safeHousePeoplePre.Add(name);
        r.safeHousePeoplePre.RemoveAt(4);
        int[] preHair = { 1, 2, 3, 4 }, preDress = { 6, 5, 4, 3 }, preHat = { 0, 1, 0, 1 },
              prePants = { 3, 3, 3, 3 }, preShirt = { 7, 0, 7, 0 };
        for (int i = 0; i < 4; ++i) {
            r.safeHousePeoplePreHair.Add(preHair[i]);
            r.safeHousePeoplePreDress.Add(preDress[i]);
            r.safeHousePeoplePreHat.Add(preHat[i]);
            r.safeHousePeoplePrePants.Add(prePants[i]);
            r.safeHousePeoplePreShirt.Add(preShirt[i]);
        }
        r.safeHouseMax = 7;
        r.safeHouseMoneyMax = 1500;
        r.safeHouseLevel = 2;
        r.basicJobLoc = 5;
        r.rewardJobLoc = 3;
        r.currentLevel = 6;
        r.levelLoopLoc = 1;
        r.levelProgress = 4;
        r.extrasLoc = 12;
        r.bossCounter = 2;
        r.killedCount = 3571;
        r.milesLeft = 640;
        r.roadsFinished = 14;
        r.firstGrenade = 1;
        r.firstGunMenu = 1;
        r.firstVehicleMenu = 1;
        r.firstExit = 1;
        r.firstSafeHouse = 1;
        r.firstElite = 1;
        r.upgrade0 = 3;
        r.upgrade1 = 2;
        r.upgrade2 = 4;
        r.cashBoxCash = 870;
        r.firstCatch = 1;
        r.currentGun = 4;
        foreach (int gun in new[] { 1, 2, 4, 7 }) r.gunStatus[gun] = 1;
        r.gunReward[5] = 2;
        r.gunReward[9] = 1;
        r.currentVehicle = 2;
        r.vehicleReward = 1;
        r.didAskSurvey = 1;
        r.moralGood = 0.35f;
        r.moralBad = 0.1f;
        r.questionLoc = 9;
        r.bombTutorial = 1;
        r.activeLanguage = "deu";
        r.languageSet = 1;
        r.audioEnabled = false;
        r.removedAds = true;
        r.firstOpen = false;
        r.haptics = false;
        r.didEnjoy = 1;
        r.didAskRate = 1;
        r.didAskNotification = 1;
        r.didFirstGunShop = 1;
        r.personalisedAds = 0;
        return r;
    }

    const string OddLanguage = "tab\there \"quoted\" back\\slash \u0001\u001f\u007f é";

    public static SaveData Odd()
    {
        var r = new SaveData();
        r.gold = long.MinValue;
        r.gems = int.MinValue;
        r.savedTime = null;
        r.hiddenLevelID = int.MaxValue;
        r.safeHousePeople = null;
        for (int i = 0; i < 300; ++i) r.safeHousePeoplePre.Add(Residents[i % 25]);
        r.safeHousePeoplePre.Clear();
        r.safeHousePeoplePre.Add(OddLanguage);
        r.safeHousePeoplePre.Add("Émile");
        r.safeHousePeoplePre.Add(null);
        r.safeHousePeoplePre.Add("\0nul");
        r.safeHousePeopleDress = new List<int> { 4, 5, 6 };
        // Our record copies the list, sharing its items array; here that
        // takes the list's own fields.
        r.safeHousePeopleHat = new List<int>();
        foreach (string field in new[] { "_items", "_size", "_version" }) {
            FieldInfo f = typeof(List<int>).GetField(field, BindingFlags.NonPublic | BindingFlags.Instance);
            f.SetValue(r.safeHousePeopleHat, f.GetValue(r.safeHousePeopleDress));
        }
        r.safeHousePeoplePants = new List<int> { int.MinValue, -1, 0, 1, int.MaxValue };
        for (int i = 0; i < 17; ++i) r.jobsTracker.Add(i);
        r.gunReward = null;
        r.moralGood = 0.000244140625f;
        r.moralBad = BitConverter.ToSingle(BitConverter.GetBytes(0x7FC00000), 0);
        r.activeLanguage = OddLanguage;
        r.audioEnabled = false;
        r.removedAds = true;
        r.haptics = false;
        r.didEnjoy = -1;
        return r;
    }

    public static SaveData ByName(string name)
    {
        switch (name) {
        case "default": return new SaveData();
        case "full": return Full();
        case "odd": return Odd();
        }
        throw new ArgumentException("unknown record " + name);
    }
}

// tests/game/core/save/SaveSamples.h's RandomRecords, step for step.
class RandomRecords
{
    static readonly string[] Pool = { "", "Anna", "Zoë", "eng", "x", "Ивана", "美咲" };
    ulong state;

    public RandomRecords(ulong seed) { state = seed; }

    uint Draw(uint n)
    {
        unchecked { state = state * 6364136223846793005UL + 1442695040888963407UL; }
        return (uint)(state >> 33) % n;
    }

    string Text()
    {
        uint k = Draw(9);
        return k < 7 ? Pool[k] : null;
    }

    public SaveData Next()
    {
        var r = new SaveData();
        r.savedTime = Text();
        r.gems = (int)Draw(100000);
        string[] strings = { "safeHousePeople", "safeHousePeoplePre" };
        string[] ints = {
            "safeHousePeopleHair", "safeHousePeopleDress", "safeHousePeopleHat", "safeHousePeoplePants",
            "safeHousePeopleShirt", "safeHousePeoplePreHair", "safeHousePeoplePreDress", "safeHousePeoplePreHat",
            "safeHousePeoplePrePants", "safeHousePeoplePreShirt", "jobsTracker", "gunStatus", "gunReward" };
        foreach (string name in strings) {
            FieldInfo f = typeof(SaveData).GetField(name);
            uint how = Draw(6);
            if (how == 0) f.SetValue(r, null);
            if (how == 2) f.SetValue(r, new List<string>());
            if (how < 3) continue;
            var l = new List<string>();
            for (uint n = Draw(40); n > 0; --n) l.Add(Text());
            if (Draw(5) == 0) l.Clear();
            if (Draw(3) == 0) {
                int at = (int)Draw((uint)l.Count + 1);
                if (at < l.Count) l.RemoveAt(at);
            }
            f.SetValue(r, l);
        }
        foreach (string name in ints) {
            FieldInfo f = typeof(SaveData).GetField(name);
            uint how = Draw(6);
            if (how == 0) f.SetValue(r, null);
            if (how == 2) f.SetValue(r, new List<int>());
            if (how < 3) continue;
            var l = new List<int>();
            for (uint n = Draw(40); n > 0; --n) l.Add((int)Draw(1000) - 500);
            f.SetValue(r, l);
        }
        r.activeLanguage = Text();
        return r;
    }
}

static class Json
{
    public static string Of(SaveData r)
    {
        var fields = new List<FieldInfo>(typeof(SaveData).GetFields(BindingFlags.Public | BindingFlags.Instance));
        fields.Sort((a, b) => a.MetadataToken.CompareTo(b.MetadataToken));  // declaration order
        var sb = new StringBuilder("{\n");
        for (int i = 0; i < fields.Count; ++i) {
            if (i > 0) sb.Append(",\n");
            sb.Append("  \"").Append(fields[i].Name).Append("\": ");
            Value(sb, fields[i].GetValue(r));
        }
        return sb.Append("\n}").ToString();
    }

    static void Value(StringBuilder sb, object v)
    {
        if (v == null) sb.Append("null");
        else if (v is long) sb.Append(((long)v).ToString(CultureInfo.InvariantCulture));
        else if (v is int) sb.Append(((int)v).ToString(CultureInfo.InvariantCulture));
        else if (v is bool) sb.Append((bool)v ? "true" : "false");
        else if (v is float) sb.Append(Float((float)v));
        else if (v is string) String(sb, (string)v);
        else if (v is List<int>) List(sb, (List<int>)v);
        else if (v is List<string>) List(sb, (List<string>)v);
        else throw new ArgumentException("no JSON for " + v.GetType());
    }

    static void List<T>(StringBuilder sb, List<T> l)
    {
        sb.Append('[');
        for (int i = 0; i < l.Count; ++i) {
            if (i > 0) sb.Append(", ");
            Value(sb, l[i]);
        }
        sb.Append(']');
    }

    static void String(StringBuilder sb, string s)
    {
        sb.Append('"');
        foreach (char c in s) {
            switch (c) {
            case '"': sb.Append("\\\""); break;
            case '\\': sb.Append("\\\\"); break;
            case '\b': sb.Append("\\b"); break;
            case '\f': sb.Append("\\f"); break;
            case '\n': sb.Append("\\n"); break;
            case '\r': sb.Append("\\r"); break;
            case '\t': sb.Append("\\t"); break;
            default:
                if (c < 0x20) sb.Append("\\u00").Append(((int)c).ToString("x2"));
                else sb.Append(c);
                break;
            }
        }
        sb.Append('"');
    }

    // The shortest text that reads back as the same float, in plain or
    // exponent notation, whichever is shorter (plain on a tie), the nearest of
    // equally short ones (ties to an even last digit): what C++'s
    // std::to_chars prints.
    // Non-finite values are strings, as JSON has no numbers for them.
    public static string Float(float v)
    {
        if (float.IsNaN(v)) return "\"NaN\"";
        if (float.IsPositiveInfinity(v)) return "\"Infinity\"";
        if (float.IsNegativeInfinity(v)) return "\"-Infinity\"";
        int bits = BitConverter.ToInt32(BitConverter.GetBytes(v), 0);
        string sign = bits < 0 ? "-" : "";
        int expField = (bits >> 23) & 0xFF, frac = bits & 0x7FFFFF;
        if (expField == 0 && frac == 0) return sign + "0";
        long m = expField == 0 ? frac : frac | 0x800000;
        int e = (expField == 0 ? 1 : expField) - 150;  // |v| = m * 2^e
        // |v| and the bounds of the numbers that read back as v, over one
        // denominator: halfway to each neighbour (the lower neighbour is closer
        // at a power of two). The bounds themselves count when m is even.
        BigInteger num = BigInteger.One << Math.Max(e - 2, 0), den = BigInteger.One << Math.Max(2 - e, 0);
        BigInteger V = 4 * m * num, H = (4 * m + 2) * num;
        BigInteger L = (frac == 0 && expField > 1 ? 4 * m - 1 : 4 * m - 2) * num;
        bool even = (m & 1) == 0;
        // k: 10^k <= |v| < 10^(k+1).
        int k = (int)Math.Floor(Math.Log10(Math.Abs((double)v)));
        while (Compare(1, k, den, V) > 0) --k;
        while (Compare(1, k + 1, den, V) <= 0) ++k;
        for (int p = 1; ; ++p) {
            // The p-digit numbers q * 10^x just below and above |v|.
            int x = k - p + 1;
            BigInteger q = x >= 0 ? V / (den * BigInteger.Pow(10, x)) : V * BigInteger.Pow(10, -x) / den;
            BigInteger best = -1, bestDist = 0;
            foreach (BigInteger c in new[] { q, q + 1 }) {
                int lo = Compare(c, x, den, L), hi = Compare(c, x, den, H);
                if (!((lo > 0 || (even && lo == 0)) && (hi < 0 || (even && hi == 0)))) continue;
                BigInteger dist = BigInteger.Abs(x >= 0 ? c * BigInteger.Pow(10, x) * den - V
                                                        : c * den - V * BigInteger.Pow(10, -x));
                if (best < 0 || dist < bestDist || (dist == bestDist && c.IsEven)) {
                    best = c;
                    bestDist = dist;
                }
            }
            if (best >= 0) return sign + Format(best.ToString(CultureInfo.InvariantCulture), x, V / den);
        }
    }

    // The sign of c * 10^x - b / den.
    static int Compare(BigInteger c, int x, BigInteger den, BigInteger b)
    {
        return x >= 0 ? (c * BigInteger.Pow(10, x) * den).CompareTo(b) : (c * den).CompareTo(b * BigInteger.Pow(10, -x));
    }

    // digits * 10^x as the shorter of plain and exponent notation. Plain
    // notation of a whole number has as many characters with the float's exact
    // value (whole there) as with the shortest digits padded with zeros: the
    // exact one is nearer, so it is the one.
    static string Format(string digits, int x, BigInteger whole)
    {
        string d = digits.TrimEnd('0');
        x += digits.Length - d.Length;
        int sci = x + d.Length - 1;  // the exponent of the first digit
        string exp = d.Substring(0, 1) + (d.Length > 1 ? "." + d.Substring(1) : "") + "e" + (sci < 0 ? "-" : "+") +
                     Math.Abs(sci).ToString("00", CultureInfo.InvariantCulture);
        string plain;
        if (x > 0) plain = whole.ToString(CultureInfo.InvariantCulture);
        else if (x == 0) plain = d;
        else if (sci >= 0) plain = d.Substring(0, sci + 1) + "." + d.Substring(sci + 1);
        else plain = "0." + new string('0', -sci - 1) + d;
        return plain.Length <= exp.Length ? plain : exp;
    }
}

public static class Program
{
    static SaveData ReadFile(string path)
    {
        using (var f = File.OpenRead(path)) return (SaveData)new BinaryFormatter().Deserialize(f);
    }

    static void WriteFile(string path, SaveData r)
    {
        using (var f = File.Create(path)) new BinaryFormatter().Serialize(f, r);
    }

    static void WriteJson(string path, SaveData r)
    {
        File.WriteAllText(path, Json.Of(r), new UTF8Encoding(false));
    }

    static void Bench(string path, int n)
    {
        byte[] data = File.ReadAllBytes(path);
        var formatter = new BinaryFormatter();
        object record = formatter.Deserialize(new MemoryStream(data));
        for (int i = 0; i < Math.Min(n, 100); ++i) {
            formatter.Serialize(new MemoryStream(), record);
            formatter.Deserialize(new MemoryStream(data));
        }
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < n; ++i) formatter.Serialize(new MemoryStream(data.Length), record);
        double writeUs = clock.Elapsed.TotalMilliseconds * 1000 / n;
        clock.Restart();
        for (int i = 0; i < n; ++i) formatter.Deserialize(new MemoryStream(data));
        double readUs = clock.Elapsed.TotalMilliseconds * 1000 / n;
        Console.WriteLine(string.Format(CultureInfo.InvariantCulture, "write_us {0:F3}\nread_us {1:F3}", writeUs, readUs));
    }

    public static int Main(string[] args)
    {
        try {
            string cmd = args.Length > 0 ? args[0] : "";
            if (cmd == "write" && args.Length == 4) {
                SaveData r = Samples.ByName(args[1]);
                WriteFile(args[2], r);
                WriteJson(args[3], r);
            } else if (cmd == "write-random" && args.Length == 4) {
                var records = new RandomRecords(ulong.Parse(args[1], CultureInfo.InvariantCulture));
                int count = int.Parse(args[2], CultureInfo.InvariantCulture);
                for (int i = 0; i < count; ++i) {
                    SaveData r = records.Next();
                    WriteFile(Path.Combine(args[3], "random-" + i + ".bin"), r);
                    WriteJson(Path.Combine(args[3], "random-" + i + ".json"), r);
                }
            } else if (cmd == "json" && args.Length == 3) {
                WriteJson(args[2], ReadFile(args[1]));
            } else if (cmd == "rewrite" && args.Length == 3) {
                WriteFile(args[2], ReadFile(args[1]));
            } else if (cmd == "bench" && args.Length == 3) {
                Bench(args[1], int.Parse(args[2], CultureInfo.InvariantCulture));
            } else {
                Console.Error.WriteLine("usage: Ravelwick.exe write default|full|odd OUT.bin OUT.json | write-random SEED COUNT DIR | " +
                                        "json IN OUT.json | " +
                                        "rewrite IN OUT | bench IN N");
                return 2;
            }
            return 0;
        } catch (Exception e) {
            Console.Error.WriteLine(e.ToString());
            return 1;
        }
    }
}
