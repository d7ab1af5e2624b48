// The polynomial fit against reference values, and its statuses.
//
// The reference values were computed from the same data in exact rational arithmetic (Python's
// fractions): the weighted normal equations solved exactly, the standard errors from the diagonal
// of their inverse times the residual standard error, R squared centred (uncentred through the
// origin), the band factors sqrt(v' (X'WX)^-1 v) and sqrt(1 + v' (X'WX)^-1 v) times the residual
// standard error. These are the values of R's lm and predict (predict's half-widths divided by
// qt(1 - alpha / 2, df)); integer case weights count as cases repeated by their weight. The
// significance is the exact two-sided t tail (the regularized incomplete beta function).
#include <gtest/gtest.h>

#include <cmath>

#include "charts/scatter/scatter_fit_internal.h"
#include "util/distributions.h"
#include "scatter_fixture.h"

namespace charts::scatter::testing {
namespace {

// The tests fit polynomials to small data sets and compare coefficients, errors, band half-widths
// and status codes with stored values. Load builds a data set of one record, with case weights if
// given, and switches the fit line and bands on. Fit then writes the degree, origin and band kind
// into the block's options, starts the walk over the record and runs the fit, which takes its
// points from there and not from an argument. Load therefore has to come before Fit, and option
// changes that a test makes itself belong between the two.
struct Reference {
    int32_t degree, origin, weighted;
    // Coefficients and errors are indexed by the power of x, constant first, with 0 for powers
    // outside the model. The degrees of freedom are the sum of the weights less the number of
    // parameters: 10 - 2 = 8 for the plain line, 17 - 2 = 15 for the weighted one.
    double coef[4], stdErr[4], residual, rSquare, df;
    // The grid matches the one Fit uses, 0 to 12 in steps of 3, so the index is shared with the
    // band. The squares are related: prediction squared is mean squared plus residual squared.
    // Through the origin the mean factor at x = 0 is therefore 0, and the prediction factor equals
    // the residual error.
    double meanFactor[5], predictionFactor[5];  // at x = 0, 3, 6, 9, 12
};

// Five models, degrees 1 to 3 with a constant and 1 to 2 through the origin, first without weights
// and then with them. In the rows with a constant, the mean factor at x = 0 equals the standard
// error of the constant, a quick check when a row is replaced.
const Reference kReferences[] = {
    {1, 0, 0, {0.06, 1.9927272727272727, 0.0, 0.0}, {0.1472371823921793, 0.023729420546002293, 0.0, 0.0}, 0.2155331655558964, 0.9988668793947229, 8.0, {0.1472371823921793, 0.09035894140598937, 0.06918255484814653, 0.10743952107444091, 0.16862921654380153}, {0.2610236260060252, 0.23370768867659547, 0.22636424485740292, 0.2408273160238487, 0.2736610277820387}},
    {2, 0, 0, {-0.03166666666666667, 2.038560606060606, -0.004166666666666667, 0.0}, {0.26763952680035197, 0.11177754969242859, 0.00990307050652317, 0.0}, 0.22755523567122177, 0.9988948285942578, 7.0, {0.26763952680035197, 0.09743333088965996, 0.10775705715232214, 0.12015000026340114, 0.3808757480232163}, {0.3513008704619184, 0.24753714721156347, 0.2517796033190816, 0.25732743313661793, 0.4436752423942876}},
    {3, 0, 0, {0.30333333333333334, 1.7414335664335665, 0.06025641025641026, -0.0039044289044289043}, {0.4449606607779947, 0.3335191386659404, 0.06879369271840548, 0.004125229623384239}, 0.22926777807558146, 0.9990383982840748, 6.0, {0.44496066077799473, 0.1309251961511274, 0.11255755361989345, 0.12591617257969795, 0.8336402182687113}, {0.5005533974549605, 0.26401727415251686, 0.2554073549070372, 0.2615694870982362, 0.8645922319676592}},
    {1, 1, 0, {0.0, 2.001298701298701, 0.0, 0.0}, {0.0, 0.010463302866843924, 0.0, 0.0}, 0.20530482739105807, 0.999754048516351, 9.0, {0.0, 0.03138990860053177, 0.06277981720106354, 0.09416972580159531, 0.12555963440212708}, {0.20530482739105807, 0.2076906317387038, 0.21468902533169018, 0.22587166579192663, 0.24065596593741023}},
    {2, 1, 0, {0.0, 2.0265425337714493, -0.00321285140562249, 0.0}, {0.0, 0.0436878478334796, 0.005385768774616702, 0.0}, 0.21307117254807445, 0.9997645232714584, 8.0, {0.0, 0.08497136897939872, 0.08858145438282028, 0.11234018014323324, 0.29777575524337746}, {0.21307117254807445, 0.2293893156126598, 0.23075094502858917, 0.2408726647953757, 0.3661553290364284}},
    {1, 0, 1, {0.04153461217681401, 1.9836113427856548, 0.0, 0.0}, {0.11246883887186818, 0.017452366382246814, 0.0, 0.0}, 0.207278592213723, 0.9988402009472946, 15.0, {0.11246883887186819, 0.06968102114137825, 0.05043987866309133, 0.0756005930791073, 0.11987180506858723}, {0.23582547467839243, 0.21867752398773876, 0.2133274388109749, 0.22063513877897065, 0.23944449135552115}},
    {2, 0, 1, {-0.1269319075831286, 2.0596821497572906, -0.006502844542919684, 0.0}, {0.20913228989519858, 0.0814258287919228, 0.006797919164836093, 0.0}, 0.2078678952190251, 0.9989113570541853, 14.0, {0.20913228989519855, 0.06989077063840929, 0.07568569430787819, 0.07661494683290117, 0.23398199384874185}, {0.294865014098989, 0.21930294499440345, 0.22121796081162395, 0.22153760841219683, 0.312980247472936}},
    {3, 0, 1, {0.3788038013883931, 1.6472634183555357, 0.07938588626046521, -0.005038097084324058}, {0.3371439404241304, 0.23741943808735547, 0.04730884982796091, 0.0027504296449875074}, 0.1923189657649075, 0.9991346930899573, 13.0, {0.3371439404241303, 0.0827384839234997, 0.07258273349430006, 0.08274200703180459, 0.4782471581297435}, {0.38813995047868133, 0.20936150867540784, 0.2055598156118755, 0.20936290101289404, 0.5154676797356548}},
    {1, 1, 1, {0.0, 1.9893767705382437, 0.0, 0.0}, {0.0, 0.007587577553477179, 0.0, 0.0}, 0.20160694727563755, 0.9997673028238732, 16.0, {0.0, 0.022762732660431537, 0.04552546532086307, 0.06828819798129461, 0.09105093064172615}, {0.20160694727563755, 0.20288790793926578, 0.20668316134238612, 0.21285826075897124, 0.22121399856366714}},
    {2, 1, 1, {0.0, 2.013912461864653, -0.003028356307070835, 0.0}, {0.0, 0.030063042761328467, 0.0035882145213869277, 0.0}, 0.20344439770060113, 0.9997778517623039, 15.0, {0.0, 0.05953107697195874, 0.06448613213394289, 0.07476427430589698, 0.1913461966066668}, {0.20344439770060113, 0.21197540442513996, 0.21341997140229568, 0.21674713301044554, 0.2792901536245013}},
};

const double kX[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const double kY[] = {2.1, 3.9, 6.2, 7.8, 10.1, 12.2, 13.8, 16.1, 18.3, 19.7};
// The weights are whole numbers with a sum of 17, so the weighted fit equals a plain fit of 17
// cases. Changing one of them invalidates the weighted rows and the weighted significance case.
const double kWeights[] = {1, 2, 1, 3, 1, 2, 2, 1, 1, 3};

// The tolerance is relative for values above 1 in size and absolute below. A constant near 99806
// may be off by about 0.001, a coefficient of 0.06 by 1e-8.
void ExpectClose(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-8 * std::max(1.0, std::fabs(expected))) << what;
}

class ScatterFit : public ScatterFixture {
protected:
    // A null weights pointer gives an unweighted data set. Otherwise both arrays need n values,
    // and the weight records number the cases from 1.
    void Load(const double* x, const double* y, int32_t n, const double* weights) {
        std::vector<support::Record> r = {rec::SeriesCount(2)};
        for (int32_t i = 0; i < n; ++i) r.push_back(rec::Point(1, x[i], y[i]));
        if (weights) {
            r.push_back(rec::CaseWeightLabel(1, "Count"));
            for (int32_t i = 0; i < n; ++i) r.push_back(rec::CaseWeight(i + 1, weights[i]));
        }
        LoadPoints(r);
        // Set after LoadPoints, because its set-up runs the option defaults over the block.
        block().fitLineOn = 1;
        block().bandsOn = 1;
    }
    // Fits record 1 over the grid 0..12 of five points with the band of the kind.
    ScatterFitOutput Fit(int32_t degree, int32_t origin, int32_t bandKind, double* band, int32_t count = 5) {
        ScatterFitOptionsRec& o = *block().fitOptions;
        o.degree = degree;
        o.throughOrigin = origin;
        o.bandKind = bandKind;
        RecordDraw d = Draw(1);
        // The walk has to stand at the start of the record before the fit reads the points, so
        // every call of Fit begins a new one.
        EXPECT_TRUE(ScatterBeginRecordWalk(d, false));
        // The curve values are not tested, but the array limits count to 5. A band that is not
        // null must hold count values as well.
        double curve[5] = {};
        ScatterFitOutput out{};
        ScatterPolyFit(block(), curve, band, count, o, 0, 12, out, extra);
        return out;
    }
};

TEST_F(ScatterFit, CoefficientsErrorsAndBandsMatchTheReference) {
    for (const Reference& r : kReferences) {
        const std::string what = "degree " + std::to_string(r.degree) + " origin " + std::to_string(r.origin) +
                                 " weighted " + std::to_string(r.weighted);
        SCOPED_TRACE(what);
        Load(kX, kY, 10, r.weighted ? kWeights : nullptr);
        // Shows that the weights were recognised; without this a lost weight would only appear as
        // wrong coefficients.
        ASSERT_EQ(block().weightMode, r.weighted ? 2 : 0);
        // Kind 1 is the band of the mean, kind 2 that of a prediction. The coefficients are
        // compared in both rounds, as the band kind must not change them.
        for (int32_t kind : {1, 2}) {
            double band[5] = {};
            const ScatterFitOutput out = Fit(r.degree, r.origin, kind, band);
            ASSERT_EQ(out.status, 0);
            for (int k = 0; k < 4; ++k) {
                ExpectClose(out.coef[k], r.coef[k], "coefficient " + std::to_string(k));
                ExpectClose(out.stdErr[k], r.stdErr[k], "standard error " + std::to_string(k));
            }
            ExpectClose(out.residualStdErr, r.residual, "residual standard error");
            ExpectClose(out.rSquare, r.rSquare, "R squared");
            // The table stores the factors without the quantile. For 8 degrees of freedom it is
            // about 2.306, so the first row's mean band at x = 0 has a half-width of 0.1472 x
            // 2.306, about 0.34. The 0.05 has to agree with the confidence level that the set-up
            // leaves in the options, since Fit does not set it.
            const double q = util::ScatterTQuantile(0.05, static_cast<int32_t>(r.df));
            for (int i = 0; i < 5; ++i)
                ExpectClose(band[i], (kind == 1 ? r.meanFactor[i] : r.predictionFactor[i]) * q,
                            "half-width " + std::to_string(i) + " of band " + std::to_string(kind));
        }
        ScatterFreeSubgroups(block());
    }
}

TEST_F(ScatterFit, SignificanceOfAStraightLine) {
    // These values scatter widely, which keeps the significance far from 0, where a relative
    // comparison would say little.
    const double y[] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
    struct Case {
        const double* weights;
        // Without weights t is sqrt(0.1118 x 8 / 0.8882), about 1.003. With them it is sqrt(0.0797
        // x 15 / 0.9203), about 1.140, so the significance is smaller although R squared is lower:
        // the weights count as cases.
        double rSquare, significance;
    } cases[] = {{nullptr, 0.11177347242921014, 0.34507104773311204}, {kWeights, 0.07969707546143526, 0.27227279610833044}};
    for (const Case& c : cases) {
        Load(kX, y, 10, c.weights);
        // A null band asks for the fit alone.
        const ScatterFitOutput out = Fit(1, 0, 1, nullptr);
        ExpectClose(out.rSquare, c.rSquare, "R squared");
        // Relative, and looser than ExpectClose.
        EXPECT_NEAR(out.significance, c.significance, 1e-5 * c.significance);
        ScatterFreeSubgroups(block());
    }
}

// x in years: the raw powers of x would lose the square to the pivot tolerance.
TEST_F(ScatterFit, AQuadraticOverYears) {
    const double x[] = {1990, 1993, 1996, 1999, 2002, 2005, 2008, 2011, 2014, 2017, 2020};
    const double y[] = {12.0, 10.5, 9.6, 9.1, 9.2, 9.8, 10.9, 12.1, 13.9, 16.2, 18.8};
    Load(x, y, 11, nullptr);
    const ScatterFitOutput out = Fit(2, 0, 1, nullptr);
    ASSERT_EQ(out.status, 0);
    // The coefficients are for the raw powers of x, whatever the fit does inside. At 2005 the
    // terms are about 99805.86, -200062.45 and 100266.36 and leave 9.76, so nearly all leading
    // digits cancel and small errors in a coefficient matter.
    const double coef[] = {99805.8585081585, -99.78177156177156, 0.024941724941724943, 0.0};
    const double stdErr[] = {1817.5110680896848, 1.8130073378749947, 0.0004521205437444396, 0.0};
    for (int k = 0; k < 3; ++k) {
        ExpectClose(out.coef[k], coef[k], "coefficient " + std::to_string(k));
        ExpectClose(out.stdErr[k], stdErr[k], "standard error " + std::to_string(k));
    }
    ExpectClose(out.residualStdErr, 0.11919015775765089, "residual standard error");
    ExpectClose(out.rSquare, 0.9988380389941873, "R squared");
}

TEST_F(ScatterFit, Statuses) {
    const double flat[] = {5, 5, 5};
    Load(kX, flat, 3, nullptr);
    // The three x values differ; it is the constant y that gives this status.
    EXPECT_EQ(Fit(1, 0, 1, nullptr).status, kFitOneDistinctPoint);  // one horizontal line
    double band[5] = {};
    // The same constant data, yet the status of the short grid is the one reported.
    EXPECT_EQ(Fit(1, 0, 1, band, 1).status, kFitTooFewPoints);     // a grid of one point
    ScatterFreeSubgroups(block());

    const double half[] = {0.5, 0.5, 0.5};
    // Three points, but their weights add up to 1.5, less than the two parameters of a line.
    Load(kX, kY, 3, half);
    EXPECT_EQ(Fit(1, 0, 1, nullptr).status, kFitTooFewPoints);  // weights below the parameters
    ScatterFreeSubgroups(block());

    // Two points for two parameters leave no residual. The line is still returned, with slope 3.9
    // - 2.1 = 1.8, while R squared cannot be judged and is marked missing.
    Load(kX, kY, 2, nullptr);
    const ScatterFitOutput two = Fit(1, 0, 1, nullptr);
    EXPECT_EQ(two.status, kFitNoDegreesOfFreedom);
    EXPECT_DOUBLE_EQ(two.rSquare, -99);  // the system-missing value
    ExpectClose(two.coef[1], 1.8, "slope through two points");
    ScatterFreeSubgroups(block());

    Load(kX, kY, 10, nullptr);
    // Set between Load and Fit: the load would bring back the defaults, and Fit leaves this option
    // alone. The band passed below is what makes the level matter.
    block().fitOptions->ciPercent = 1500;  // a level above 100 % has no quantile
    const ScatterFitOutput wide = Fit(1, 0, 1, band);
    EXPECT_EQ(wide.status, kFitNoBandDegrees);
    EXPECT_GT(wide.rSquare, 0.99);  // the fit itself stands
    ScatterFreeSubgroups(block());

    // A cubic through the origin of x only 0 or 1 keeps the x term alone.
    const double x01[] = {0, 1, 0, 1, 1, 0};
    const double y01[] = {1, 2, 0, 4, 3, 2};
    // For x of 0 and 1 the square and the cube equal x itself, so only one of the three terms can
    // be determined. The points at x = 0 have no influence on a fit through the origin, and the
    // slope is the mean of 2, 4 and 3, which is 3.
    Load(x01, y01, 6, nullptr);
    const ScatterFitOutput aliased = Fit(3, 1, 1, nullptr);
    EXPECT_EQ(aliased.status, 0);
    EXPECT_DOUBLE_EQ(aliased.coef[0], 0);
    ExpectClose(aliased.coef[1], 3.0, "the x term");
    EXPECT_DOUBLE_EQ(aliased.coef[2], 0);
    EXPECT_DOUBLE_EQ(aliased.coef[3], 0);
    // A dropped term has coefficient 0 but a missing standard error, which tells it apart from a
    // term estimated as 0. The status stays 0.
    EXPECT_DOUBLE_EQ(aliased.stdErr[2], -99);
    EXPECT_DOUBLE_EQ(aliased.stdErr[3], -99);
}

}  // namespace
}  // namespace charts::scatter::testing
