/*
 * Looks up postal codes at a SOAP service and keeps the code it settles on in the local city and
 * postal-code tables. Consulta takes a code directly; Pesquisa shows the search form, whose
 * address search fills a memory table, and then passes the chosen row's code to Consulta. Both
 * paths end in Dados, which Consulta resets, fills from the reply and hands to SincronizaTabelas
 * for storing. IDCidade is set only by that storing step, so Dados is complete only after a result
 * of 0.
 */
#include "integrations/U_CEP.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/net/SOAP.h"
#include "platform/sys/Settings.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Spin.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

const char* const kChaveServicoCEP = "Software\\Kaldo\\CEP";
const char* const kValorServicoCEP = "URL";

namespace {

const QString kNamespaceCEP = QStringLiteral("urn:U_QTV-IQTVCep");

// Expects the bare eight digits: "01310100" becomes "01310" + "-" + "100", the nine-character form
// that Consulta accepts and KALDO_FIN.CEP is searched by.
QString ComHifen(const QString& cep) { return cep.left(5) + QLatin1Char('-') + cep.mid(5); }

// The CepStructArray the reply carries as its one part, whatever it is called
// and however its items are typed.
QList<TCepStruct> LeCepStructArray(const TSOAPNode& resposta) {
    QList<TCepStruct> r;
    // A reply without parts gives an empty list, which Consulta turns into -1 and the search
    // screen into an empty grid.
    if (resposta.Children.isEmpty()) return r;
    for (const TSOAPNode& item : resposta.Children.first().Children) {
        TCepStruct c;
        c.cod_munic = item.ChildText(QStringLiteral("cod_munic"));
        c.cep = item.ChildText(QStringLiteral("cep"));
        c.endereco = item.ChildText(QStringLiteral("endereco"));
        c.uf = item.ChildText(QStringLiteral("uf"));
        c.nome_munic = item.ChildText(QStringLiteral("nome_munic"));
        c.bairro = item.ChildText(QStringLiteral("bairro"));
        r.append(c);
    }
    return r;
}

std::unique_ptr<TQuery> NovaQuery(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

TLabel* Rotulo(TF_CEP* f, TWinControl* pai, const QString& nome, const QString& texto, const TBounds& r) {
    auto* l = Make<TLabel>(f, pai, nome, r);
    l->SetCaption(texto);
    return l;
}

} // namespace

TF_CEP::TF_CEP(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_CEP"));
    SetCaption(QStringLiteral("Pesquisa CEP"));
    SetPosition(poScreenCenter);
    SetClientWidth(640);
    SetClientHeight(400);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    // Each entry refers to the form's own pointer member, so the loop below sets Localizar1, OK1
    // and Cancela1 themselves. The handlers are those of the three buttons, which keeps menu and
    // buttons on one path.
    const struct {
        TMenuItem*& item;
        const char* nome;
        const char* caption;
        Word tecla;
        void (TF_CEP::*acao)(TObject*);
    } itens[] = {{Localizar1, "Localizar1", "&Localizar", VK_F3, &TF_CEP::B_LocalizaClick},
                 {OK1, "OK1", "OK", VK_RETURN, &TF_CEP::B_OKClick},
                 {Cancela1, "Cancela1", "Cancela", VK_ESCAPE, &TF_CEP::B_CancelaClick}};
    for (const auto& i : itens) {
        i.item = new TMenuItem(this);
        i.item->SetName(QString::fromLatin1(i.nome));
        i.item->SetCaption(QString::fromLatin1(i.caption));
        i.item->SetShortCut(i.tecla);
        i.item->OnClick = Method(this, i.acao);
        PopupMenu1->Items()->Add(i.item);
    }
    SetPopupMenu(PopupMenu1);

    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 640, 100});
    Panel1->SetAlign(alTop);
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetCaption(QString());
    Label1 = Rotulo(this, Panel1, QStringLiteral("Label1"), QStringLiteral("UF"), {8, 6, 40, 13});
    edtUf = Make<TEdit>(this, Panel1, QStringLiteral("edtUf"), {8, 22, 40, 21});
    edtUf->SetMaxLength(2);
    Label2 = Rotulo(this, Panel1, QStringLiteral("Label2"), QStringLiteral("Município"), {56, 6, 200, 13});
    edtMunic = Make<TEdit>(this, Panel1, QStringLiteral("edtMunic"), {56, 22, 200, 21});
    Label3 = Rotulo(this, Panel1, QStringLiteral("Label3"), QStringLiteral("Endereço"), {8, 50, 248, 13});
    edtEnd = Make<TEdit>(this, Panel1, QStringLiteral("edtEnd"), {8, 66, 248, 21});
    Label4 = Rotulo(this, Panel1, QStringLiteral("Label4"), QStringLiteral("Bairro"), {264, 50, 180, 13});
    edtBairro = Make<TEdit>(this, Panel1, QStringLiteral("edtBairro"), {264, 66, 180, 21});
    for (TEdit* e : {edtUf, edtMunic, edtEnd, edtBairro}) e->SetCharCase(ecUpperCase);
    Label5 = Rotulo(this, Panel1, QStringLiteral("Label5"), QStringLiteral("Limitar ao máximo"), {264, 25, 100, 13});
    spnLimite = Make<TSpinEdit>(this, Panel1, QStringLiteral("spnLimite"), {368, 22, 50, 21});
    // The value travels as the limit argument of ConsultaEndereco: 1 to 999 rows, 30 unless the
    // user changes it.
    spnLimite->SetMinValue(1);
    spnLimite->SetMaxValue(999);
    spnLimite->SetValue(30);
    Label6 = Rotulo(this, Panel1, QStringLiteral("Label6"), QStringLiteral("Resultados"), {424, 25, 70, 13});
    B_Localiza = Make<TButton>(this, Panel1, QStringLiteral("B_Localiza"), {532, 64, 100, 25});
    B_Localiza->SetCaption(QStringLiteral("&Localizar"));
    B_Localiza->OnClick = Method(this, &TF_CEP::B_LocalizaClick);

    CDS = Make<TMemTable>(this, QStringLiteral("CDS"));
    // One list drives both the table's fields here and the grid's columns further down, so their
    // names cannot drift apart. Cep is 9 wide because it holds the hyphenated form, 5 + 1 + 3.
    const struct {
        const char* campo;
        const char* titulo;
        int tamanho;
    } campos[] = {{"Cep", "CEP", 9}, {"Endereco", "Endereco", 100}, {"Bairro", "Bairro", 72},
                  {"Municipio", "Municipio", 60}, {"Uf", "UF", 2}};
    for (const auto& c : campos) CDS->FieldDefs().Add(QString::fromLatin1(c.campo), ftString, c.tamanho);
    CDS->CreateDataSet();
    DataSource1 = Make<TDataSource>(this, QStringLiteral("DataSource1"));
    DataSource1->SetDataSet(CDS);

    Panel2 = Make<TPanel>(this, this, QStringLiteral("Panel2"), {0, 359, 640, 41});
    Panel2->SetAlign(alBottom);
    Panel2->SetBevelOuter(bvNone);
    Panel2->SetCaption(QString());
    B_OK = Make<TButton>(this, Panel2, QStringLiteral("B_OK"), {424, 8, 100, 25});
    B_OK->SetCaption(QStringLiteral("&OK"));
    B_OK->OnClick = Method(this, &TF_CEP::B_OKClick);
    B_Cancela = Make<TButton>(this, Panel2, QStringLiteral("B_Cancela"), {532, 8, 100, 25});
    B_Cancela->SetCaption(QStringLiteral("&Cancela"));
    B_Cancela->OnClick = Method(this, &TF_CEP::B_CancelaClick);

    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"), {0, 100, 640, 259});
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DataSource1);
    DBGrid1->SetReadOnly(true);
    // Widths pair with campos by position; a field added there needs its width here at the same
    // place, or the index runs past the array.
    const int larguras[] = {70, 240, 130, 130, 30};
    int i = 0;
    for (const auto& c : campos) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromLatin1(c.titulo));
        col->SetWidth(larguras[i++]);
    }
    DBGrid1->OnDblClick = Method(this, &TF_CEP::B_OKClick);

    // Tab order follows the screen, not the order of creation: UF, city and limit on the first
    // row, then street and district.
    edtUf->SetTabOrder(0);
    edtMunic->SetTabOrder(1);
    edtEnd->SetTabOrder(3);
    edtBairro->SetTabOrder(4);
    spnLimite->SetTabOrder(2);
}

void TF_CEP::Inicializa() { Dados = TDadosCEP(); }

// Wants the digits without the hyphen. The timeout is taken anew for each call, so a change to
// TempoLimite counts from the next call on.
QList<TCepStruct> TF_CEP::ConsultaCep(const QString& cep) {
    TSOAPClient c;
    c.Style = TSOAPStyle::Rpc;
    c.Namespace = kNamespaceCEP;
    c.URL = ReadSetting(QString::fromLatin1(kChaveServicoCEP), QString::fromLatin1(kValorServicoCEP));
    c.ReadTimeout = TempoLimite;
    return LeCepStructArray(
        c.Call(QStringLiteral("ConsultaCep"), {TSOAPNode(QStringLiteral("cep"), cep, QStringLiteral("xsd:string"))}));
}

// Every filter is sent, an empty one as empty text; limit goes as decimal text marked xsd:int.
// Nothing is caught here, so a failure reaches the caller.
QList<TCepStruct> TF_CEP::ConsultaEndereco(const QString& endereco, const QString& bairro, const QString& nome_munic,
                                           const QString& uf, int limit) {
    TSOAPClient c;
    c.Style = TSOAPStyle::Rpc;
    c.Namespace = kNamespaceCEP;
    c.URL = ReadSetting(QString::fromLatin1(kChaveServicoCEP), QString::fromLatin1(kValorServicoCEP));
    c.ReadTimeout = TempoLimite;
    const QString s = QStringLiteral("xsd:string");
    return LeCepStructArray(c.Call(QStringLiteral("ConsultaEndereco"),
                                   {TSOAPNode(QStringLiteral("endereco"), endereco, s),
                                    TSOAPNode(QStringLiteral("bairro"), bairro, s),
                                    TSOAPNode(QStringLiteral("nome_munic"), nome_munic, s),
                                    TSOAPNode(QStringLiteral("uf"), uf, s),
                                    TSOAPNode(QStringLiteral("limit"), QString::number(limit), QStringLiteral("xsd:int"))}));
}

int TF_CEP::Consulta(const QString& pCEP) {
    // Only length and hyphen position are tested: "01310-100" passes and goes out as "01310100",
    // while "01310100" has 8 characters and gives -1. The length test must come first, as at(5)
    // needs at least six characters. This return precedes Inicializa, so Dados then still holds
    // the previous look-up.
    if (pCEP.size() != 9 || pCEP.at(5) != u'-') return -1;
    Inicializa();
    try {
        const QList<TCepStruct> r = ConsultaCep(QString(pCEP).remove(u'-'));
        if (r.isEmpty()) return -1;
        const TCepStruct& c = r.first();
        Dados.CodigoMunicipio = c.cod_munic;
        Dados.CEP = ComHifen(c.cep);
        Dados.Endereco = c.endereco;
        Dados.UF = c.uf;
        Dados.Municipio = c.nome_munic;
        Dados.Bairro = c.bairro;
        // Runs inside the try: when storing fails the result is 9, although Dados already carries
        // the address read from the service.
        SincronizaTabelas();
        return 0;
    } catch (const EAbort&) {
        // EAbort derives from Exception, so its handler has to stand first; the abort passes on to
        // the caller instead of becoming 9.
        throw;
    } catch (const Exception&) {
        return 9;
    }
}

// Works from Dados, which must be filled already. The city comes first because the postal-code row
// refers to it through IDCidade.
void TF_CEP::SincronizaTabelas() {
    // The city is matched by state and name, not by its municipality code, so a name spelled
    // otherwise counts as a new city.
    auto cidade = NovaQuery(QStringLiteral(R"(SELECT ID_CIDADE
  FROM KALDO_FIN.CIDADE
 WHERE UF = :UF
   AND DESCRICAO = :DESCRICAO)"));
    cidade->ParamByName(QStringLiteral("UF")).SetAsString(Dados.UF);
    cidade->ParamByName(QStringLiteral("DESCRICAO")).SetAsString(Dados.Municipio);
    cidade->Open();
    if (!cidade->IsEmpty()) {
        Dados.IDCidade = cidade->FieldByName(QStringLiteral("ID_CIDADE"))->AsFloat();
    } else {
        // Converted before the sequence is drawn, so a code that is not a number uses up no key
        // and inserts nothing. Surrounding blanks are tolerated and leading zeros drop out: " 0123
        // " is stored as 123. For a city already present the code is not examined.
        bool numero = false;
        const long long ibge = Dados.CodigoMunicipio.trimmed().toLongLong(&numero);
        if (!numero)
            throw EConvertError(QStringLiteral("'") + Dados.CodigoMunicipio + QStringLiteral("' is not a valid integer value"));
        Dados.IDCidade = ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_CIDADE"));
        // ID_CIDADE and DESCRICAO are the stand-in's generated twins of
        // CODIGO_CIDADE and NOME: the key and the name go there.
        auto ins = NovaQuery(QStringLiteral(R"(INSERT INTO KALDO_FIN.CIDADE
  (CODIGO_CIDADE, CODIGO, NOME, UF, CODIGO_MUNICIPIO_IBGE)
VALUES
  (:ID_CIDADE, :CODIGO, :DESCRICAO, :UF, :CODIGO_MUNICIPIO_IBGE))"));
        ins->ParamByName(QStringLiteral("ID_CIDADE")).SetAsFloat(Dados.IDCidade);
        ins->ParamByName(QStringLiteral("CODIGO")).SetAsFloat(Dados.IDCidade);
        ins->ParamByName(QStringLiteral("DESCRICAO")).SetAsString(Dados.Municipio);
        ins->ParamByName(QStringLiteral("UF")).SetAsString(Dados.UF);
        ins->ParamByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).SetAsString(QString::number(ibge));
        ins->ExecSQL();
    }
    auto cep = NovaQuery(QStringLiteral(R"(SELECT CEP
  FROM KALDO_FIN.CEP
 WHERE CEP = :CEP)"));
    cep->ParamByName(QStringLiteral("CEP")).SetAsString(Dados.CEP);
    cep->Open();
    // A known postal code is left as stored, even when the service now returns another street or
    // district.
    if (!cep->IsEmpty()) return;
    auto ins = NovaQuery(QStringLiteral(R"(INSERT INTO KALDO_FIN.CEP
  (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO)
VALUES
  (:CEP, :LOGRADOURO, :CODIGO_CIDADE, :BAIRRO))"));
    ins->ParamByName(QStringLiteral("CEP")).SetAsString(Dados.CEP);
    ins->ParamByName(QStringLiteral("LOGRADOURO")).SetAsString(Dados.Endereco);
    ins->ParamByName(QStringLiteral("CODIGO_CIDADE")).SetAsFloat(Dados.IDCidade);
    ins->ParamByName(QStringLiteral("BAIRRO")).SetAsString(Dados.Bairro);
    ins->ExecSQL();
}

// The chosen row supplies nothing but its code; Consulta fetches the address again, fills Dados
// and stores it. Its 0, -1 or 9 is passed on, while on -2 Dados is untouched.
int TF_CEP::Pesquisa() {
    if (ShowModal() != mrOk) return -2;
    return Consulta(CDS->FieldByName(QStringLiteral("Cep"))->AsString());
}

void TF_CEP::B_LocalizaClick(TObject*) {
    // The service is asked before the table is emptied, so a failure, which is not caught here,
    // leaves the earlier results in place.
    const QList<TCepStruct> r = ConsultaEndereco(edtEnd->Text(), edtBairro->Text(), edtMunic->Text(), edtUf->Text(),
                                                 static_cast<int>(spnLimite->Value()));
    CDS->EmptyTable();
    for (const TCepStruct& c : r) {
        CDS->Append();
        CDS->FieldByName(QStringLiteral("Cep"))->SetAsString(ComHifen(c.cep));
        CDS->FieldByName(QStringLiteral("Endereco"))->SetAsString(c.endereco);
        CDS->FieldByName(QStringLiteral("Bairro"))->SetAsString(c.bairro);
        CDS->FieldByName(QStringLiteral("Municipio"))->SetAsString(c.nome_munic);
        CDS->FieldByName(QStringLiteral("Uf"))->SetAsString(c.uf);
        CDS->Post();
    }
    // Appending leaves the cursor on the last row; going back to the first makes OK without
    // further selection take the top result.
    CDS->First();
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

// Ends ShowModal with mrOk, which lets Pesquisa go on; button, menu item and double click on the
// grid all arrive here.
void TF_CEP::B_OKClick(TObject*) { SetModalResult(mrOk); }

void TF_CEP::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

} // namespace kaldo
