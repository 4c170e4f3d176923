/*
 * Offers a choice between editing and generating the freight bills of one load list, and fills the
 * openers through which other screens reach this dialog and the multi-CT-e one. An opener creates
 * the dialog, hands it the load list number and shows it modally. The confirm button then either
 * runs the installed generator or opens the register. For the register, the first bill found
 * supplies the company and start date, and the register's own query is narrowed to the load list
 * before it is shown.
 */
#include "freight/U_Nota_Faturada_CTRC.h"

#include "freight/U_MultiCTe.h"

#include "core/U_KALDO.h"
#include "freight/TelasFrete.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_GerarFrete.h"
#include "platform/db/db.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/ui.h"

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The lowest key is "the first row": only its company and date are used.
constexpr const char* kFreteCTRC = R"(SELECT /*PRG#CTRC*/ F.ID_FRETE_CTRC, F.SITUACAO, F.NUMERO_CTRC, F.CODIGO_EMPRESA,
       F.DATA_EMISSAO, V.DATA_FECHAMENTO_FRETE
  FROM KALDO_PEC.FRETE_CTRC F
  LEFT JOIN KALDO_VEN.VIAGEM_TRANSPORTADORA V ON V.ID_VIAGEM_TRANSPORTADORA = F.ID_VIAGEM_TRANSPORTADORA
 WHERE F.SEQUENCIAL_NOTA_SAIDA IN (SELECT N.SEQUENCIAL_NOTA_SAIDA FROM KALDO_MAT.NOTA_SAIDA N
                                    WHERE N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)
 ORDER BY F.ID_FRETE_CTRC)";

} // namespace

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(TComponent* owner) : TFilter5(owner) {
    SetName(QStringLiteral("F_Nota_Faturada_CTRC"));
    SetCaption(QStringLiteral("Opções"));
    SetPosition(poScreenCenter);
    SetClientWidth(260);
    SetClientHeight(120);
    cxRadioGroup1 = Make<TcxRadioGroup>(this, this, QStringLiteral("cxRadioGroup1"), {8, 40, 244, 72});
    // SpeedButton2Click tests the item's position, so "Gerar CTRC" must stay second (index 1); any
    // other index, including no selection, leads to editing.
    cxRadioGroup1->Properties()->Add(QStringLiteral("Editar CTRC"), 0);
    cxRadioGroup1->Properties()->Add(QStringLiteral("Gerar CTRC"), 1);
    cxRadioGroup1->SetItemIndex(0);
    Q_FreteCTRC = Make<TQuery>(this, QStringLiteral("Q_FreteCTRC"));
    Q_FreteCTRC->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_FreteCTRC->SQL().SetText(QString::fromUtf8(kFreteCTRC));
    // The button is bound to this class's handler, which calls the inherited one itself, so the
    // base step still runs first.
    SpeedButton2->OnClick = Method(this, &TF_Nota_Faturada_CTRC::SpeedButton2Click);
}

void TF_Nota_Faturada_CTRC::SpeedButton2Click(TObject* Sender) {
    TFilter5::SpeedButton2Click(Sender);
    // The option runs while the dialog is still on screen.
    if (cxRadioGroup1->ItemIndex() == 1) {
        // The first call yields the installed opener, which may be empty; the second pair of
        // parentheses on the next line runs it.
        if (!ExibeGerarFrete()) throw Exception(QStringLiteral("Gerar Frete não disponível nesta versão"));
        ExibeGerarFrete()();
    } else {
        EditarCTRC();
    }
}

void TF_Nota_Faturada_CTRC::EditarCTRC() {
    // 1.
    Q_FreteCTRC->Close();
    Q_FreteCTRC->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(sequencial_romaneio);
    Q_FreteCTRC->Open();
    // Just the first row is read, so when the bills span several companies or dates, those of the
    // lowest key go to the register.
    const double empresa = Q_FreteCTRC->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    const TDateTime inicio = Q_FreteCTRC->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime();
    // 2. Released on every path, the error then reaches the error window.
    std::unique_ptr<TF_Fretes_CTRC, TFormFree> registro(CreateForm<TF_Fretes_CTRC>(this));
    F_Fretes_CTRC = registro.get();
    registro->editar_frete = true;
    // 3. The list is an outer select over the bills, which carry their note's load list.
    TQuery* lista = registro->Q_Fretes;
    const QString texto = lista->SQL().Text();
    lista->Close();
    // Appending works because the register is created afresh on each call; on a reused form a
    // second pass would add a second WHERE.
    lista->SQL().SetText(texto + QStringLiteral("\nWHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "));
    // The parameter comes into being with the new text, so its type can be set only after SetText.
    lista->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetDataType(ftFloat);
    // 4.
    const double hoje = std::floor(DataHoraServidor());
    // These controls mirror the values bound to the query below; change both together, or the
    // screen will show a filter other than the one that ran.
    registro->DBLookupComboBox1->SetKeyValue(empresa);
    registro->AdrockDateTimeEdit1->SetDate(inicio);
    registro->AdrockDateTimeEdit2->SetDate(hoje);
    registro->cbPendentes->SetChecked(true);
    registro->cbImpressos->SetChecked(true);
    registro->cbCancelados->SetChecked(true);
    // 5.
    lista->ParamByName(QStringLiteral("PENDENTES")).SetAsString(QStringLiteral("P"));
    lista->ParamByName(QStringLiteral("IMPRESSOS")).SetAsString(QStringLiteral("I"));
    lista->ParamByName(QStringLiteral("CANCELADOS")).SetAsString(QStringLiteral("C"));
    lista->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
    lista->ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDateTime(inicio);
    // The time of day was cut off by floor: a server time of 46000.75 is bound as 46000, midnight
    // at the start of today.
    lista->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(hoje);
    lista->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencial_romaneio);
    lista->Open();
    // 6.
    registro->ShowModal();
}

void InstalaTelasFrete() {
    InstalaGerarFrete();
    // A slot is filled only while empty, so an opener installed earlier is kept and a repeated
    // call changes nothing here.
    if (!ExibeNotaFaturadaCTRC())
        ExibeNotaFaturadaCTRC() = [](TComponent* dono, double romaneio) {
            std::unique_ptr<TF_Nota_Faturada_CTRC, TFormFree> dialogo(CreateForm<TF_Nota_Faturada_CTRC>(dono));
            // Must precede ShowModal, since EditarCTRC reads the number while the dialog is open
            // and would otherwise search for load list 0.
            dialogo->sequencial_romaneio = romaneio;
            dialogo->ShowModal();
        };
    if (!ExibeMultiCTe())
        ExibeMultiCTe() = [](TComponent* dono, double romaneio) {
            std::unique_ptr<TF_MultiCTe, TFormFree> tela(CreateForm<TF_MultiCTe>(dono));
            tela->SequencialRomaneio = romaneio;
            tela->ShowModal();
        };
}

} // namespace kaldo
