// The drift calculator: drift deposition, mass loading and concentration of
// one application for a freely chosen crop, waterbody, number of
// applications and mitigation distance, with the drift curve as a plot.
// It changes nothing in the database.
#pragma once

#include <drift/driftcalculation.h>

#include <QDialog>

#include <memory>

class QAreaSeries;
class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPrinter;
class QPushButton;
class QValueAxis;
class TAggregationList;
class TCrop;
class TdmPlovaADO;
class TWaterLayer;

class TfrmDrift : public QDialog
{
    Q_OBJECT

public:
    /// Fills the crop, waterbody and mitigation lists from `dm`, which must
    /// outlive the window; database failures pass to the caller.
    explicit TfrmDrift(TdmPlovaADO &dm, QWidget *parent = nullptr);
    ~TfrmDrift() override;

    /// Sizes the window for the screen area `available`: as large as it
    /// wants to be, but never beyond that area; what does not fit then
    /// scrolls and the plot shrinks, the buttons stay in sight.
    void FitInto(const QRect &available);

    /// Prints the window without its buttons, portrait, scaled to fit the page.
    void PrintScreen(QPrinter &printer);
    /// Saves the window's image without the Print and Save buttons as a
    /// bitmap file; throws EPlovaError when the file cannot be written.
    void SaveScreen(const QString &fileName);

protected:
    /// The first show selects the first crop, one application and the
    /// first waterbody (FormActivate).
    void showEvent(QShowEvent *event) override;

private:
    void BuildWindow();
    QGroupBox *BuildInputGroup();
    QGroupBox *BuildDimensionsGroup();
    QGroupBox *BuildRegressionGroup();
    QGroupBox *BuildDepositionGroup();
    QGroupBox *BuildLoadingGroup();
    QWidget *BuildDataSources();
    QChartView *BuildPlot();

    void FillCrops();
    void FillWater();
    void FillMitigation();

    /// Runs an event handler; a failure goes to the standard error box.
    void Guarded(void (TfrmDrift::*handler)());
    void FormActivate();
    void cmbCropChange();
    void cmbNumberChange();
    void cmbWaterChange();
    void cmbMitigationChange();
    void edtRateExit();
    void edtDistanceCropChange();
    void btnPrintClick();
    void btnSaveClick();

    bool MitigationSelected() const;
    void ShowRegressionParams();
    void UpdateDistanceCrop();
    void CalculateDrift();
    /// Empties the deposition and loading figures and the plot.
    void ClearResults();

    TdmPlovaADO &FDm;
    std::unique_ptr<TAggregationList> AllCrops;
    /// Into AllCrops; null when none is selected.
    TCrop *Crop = nullptr;
    std::unique_ptr<TWaterLayer> WaterLayer;
    TRegParams RegParams{};
    int nrOfApp = 1;
    bool FActivated = false;

    QLineEdit *edtRate = nullptr;
    QComboBox *cmbNumber = nullptr;
    QComboBox *cmbCrop = nullptr;
    QComboBox *cmbWater = nullptr;
    QComboBox *cmbMitigation = nullptr;
    QLineEdit *edtWidth = nullptr;
    QLineEdit *edtDepth = nullptr;
    QLineEdit *edtLength = nullptr;
    QLineEdit *edtDistanceCrop = nullptr;
    QLabel *lblTopOfBank = nullptr;
    QLineEdit *edtDistance = nullptr;
    QLabel *lblWater = nullptr;
    QLineEdit *edtRegA = nullptr;
    QLineEdit *edtRegB = nullptr;
    QLineEdit *edtRegC = nullptr;
    QLineEdit *edtRegD = nullptr;
    QLineEdit *edtChange = nullptr;
    QLineEdit *edtDrift = nullptr;
    QLineEdit *edtApplications = nullptr;
    QLineEdit *edtDistanceCropDrift1 = nullptr;
    QLineEdit *edtDistanceCropDrift2 = nullptr;
    QLineEdit *edtDrift1 = nullptr;
    QLineEdit *edtDrift2 = nullptr;
    QLineEdit *edtDrift3 = nullptr;
    QLineEdit *edtMassLoading = nullptr;
    QLineEdit *edtConcentration = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnPrint = nullptr;
    QPushButton *btnClose = nullptr;

    QLineSeries *FCurveSeries = nullptr;
    QAreaSeries *FSurfaceSeries = nullptr;
    QLineSeries *FMeanSeries = nullptr;
    QValueAxis *FAxisX = nullptr;
    QValueAxis *FAxisY = nullptr;
};
