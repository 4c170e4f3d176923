/*
 * Looks up a taxpayer's registration by CNPJ and UF through the eDoc server and lets the user keep
 * the registered address or take the one found for its CEP. ConsultaNovoCNPJ stores the request
 * and opens the window; its button runs ConsultaCNPJ, which has ConsultaCadastro fetch the XML
 * from a database cache or over HTTP. The outcome is kept in XMLCadastro and _Resultado, which the
 * button handlers read and change. The CEP lookup runs after the registration query because it
 * needs the CEP that query returned, and confirming may overwrite the address in XMLCadastro.
 */
#include "integrations/U_SEFAZ.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Texto.h"
#include "integrations/U_CEP.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ui.h"

#include <QRegularExpression>

namespace kaldo {

using namespace vcl;

TF_SEFAZ* F_SEFAZ = nullptr;

namespace {

// Where the document server's password of a company is kept (as the centre).
const char* kChaveSenhaEDoc = "Software\\Kaldo\\eDoc\\Senha";

// Puts the hyphen after the fifth digit: 01310100 becomes 01310-100. The input must be the bare
// digits, since the length is not checked.
QString ComHifen(const QString& cep) { return cep.left(5) + QLatin1Char('-') + cep.mid(5); }

// Returns an unopened query that the caller owns; the callers here hold it in a unique_ptr.
// Parameters are bound by the caller before Open or ExecSQL.
TQuery* Consulta(const QString& sql) {
    auto* q = new TQuery;
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().Add(sql);
    return q;
}

} // namespace

// Any value other than tdIE and tdCPF is shown as CNPJ.
QString NomeDocumento(TTipoDocumentoConsulta t) {
    switch (t) {
    case tdIE: return QStringLiteral("IE");
    case tdCPF: return QStringLiteral("CPF");
    default: return QStringLiteral("CNPJ");
    }
}

TF_SEFAZ::TF_SEFAZ(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_SEFAZ"));
    SetCaption(QStringLiteral("Consulta Cadastro"));
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    SetClientWidth(480);
    SetClientHeight(286);
    LTipoDocumento = Make<TLabel>(this, this, QStringLiteral("LTipoDocumento"), {12, 52, 60, 13});
    edDocumento = Make<TEdit>(this, this, QStringLiteral("edDocumento"), {12, 68, 160, 21});
    edDocumento->SetReadOnly(true);
    LUF = Make<TLabel>(this, this, QStringLiteral("LUF"), {184, 52, 30, 13});
    LUF->SetCaption(QStringLiteral("UF"));
    cmbUF = Make<TComboBox>(this, this, QStringLiteral("cmbUF"), {184, 68, 60, 21});
    for (const char* uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                           "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
        cmbUF->Items()->Add(QString::fromLatin1(uf));
    cmbUF->OnKeyPress = Method(this, &TF_SEFAZ::cmbUFKeyPress);
    cxButton1 = Make<TButton>(this, this, QStringLiteral("cxButton1"), {256, 66, 100, 25});
    cxButton1->SetCaption(QStringLiteral("&Prosseguir"));
    cxButton1->OnClick = Method(this, &TF_SEFAZ::cxButton1Click);
    LProgresso = Make<TLabel>(this, this, QStringLiteral("LProgresso"), {12, 100, 456, 13});
    LProgresso->SetCaption(QString());
    // The panel fills the lower 160 of the 286 units of client height, from 126 down, so FormShow
    // can hide it by shortening the window.
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 126, 480, 160});
    Panel1->SetAlign(alBottom);
    L_nome = Make<TLabel>(this, Panel1, QStringLiteral("L_nome"), {12, 8, 456, 13});
    L_nome->SetCaption(QString());
    R_endereco1 = Make<TRadioButton>(this, Panel1, QStringLiteral("R_endereco1"), {12, 32, 456, 17});
    R_endereco1->SetChecked(true);
    R_endereco2 = Make<TRadioButton>(this, Panel1, QStringLiteral("R_endereco2"), {12, 56, 456, 17});
    L_cep = Make<TLabel>(this, Panel1, QStringLiteral("L_cep"), {12, 84, 200, 13});
    L_cep->SetCaption(QString());
    b_confirmar = Make<TButton>(this, Panel1, QStringLiteral("b_confirmar"), {368, 120, 100, 25});
    b_confirmar->SetCaption(QStringLiteral("C&onfirmar"));
    // Stays disabled until cxButton1Click has a result that can be confirmed.
    b_confirmar->SetEnabled(false);
    b_confirmar->OnClick = Method(this, &TF_SEFAZ::b_confirmarClick);
    OnShow = Method(this, &TF_SEFAZ::FormShow);
    // Keeps the full height, 286, before FormShow shortens the window; cxButton1Click restores it
    // when the address panel appears. It has to be read after SetClientHeight.
    v_Height = ClientHeight();
    _F_CEP = new TF_CEP(Application);
}

TF_SEFAZ::~TF_SEFAZ() {
    delete _F_CEP;
    // The global is cleared only when it points to this instance, so destroying another instance
    // leaves it alone.
    if (F_SEFAZ == this) F_SEFAZ = nullptr;
}

QString TF_SEFAZ::GetValueTag(const QString& sTag, const QString& sXML) { return ValorTag(sTag, sXML); }

bool TF_SEFAZ::FindString(const QString& sSubString, const QString& sString) { return sString.contains(sSubString); }

// Drops the data of the previous query, so that a failed one cannot leave an earlier taxpayer's
// name or address in XMLCadastro.
void TF_SEFAZ::Inicializa(double CodigoEmpresa) {
    _CodigoEmpresa = CodigoEmpresa;
    XMLCadastro = TXMLCadastro();
    _Resultado = -1;
}

// The query runs on the interface thread, so messages are processed here to let the label repaint
// between steps. Other pending events are dispatched too, so handlers may run before this returns.
void TF_SEFAZ::Progresso(const QString& texto) {
    LProgresso->SetCaption(texto);
    Application->ProcessMessages();
}

// Fills r from the cache or the server. Ordinary failures are not thrown to the caller: they come
// back as an empty SituacaoRetorno with the reason in MotivoRetorno. The company whose parameters
// are used is the one GET_EMPRESA() gives in the database session.
void TF_SEFAZ::ConsultaCadastro(const QString& CNPJ, const QString& UF, TXMLCadastro& r) {
    // With SituacaoRetorno empty, ConsultaCNPJ matches neither 111 nor 112 and returns -1. Other
    // fields of r, such as an XML already received, are left as they are.
    auto falha = [&r](const QString& motivo) {
        r.SituacaoCadastro.clear();
        r.SituacaoRetorno.clear();
        r.MotivoRetorno = motivo;
    };
    try {
        std::unique_ptr<TQuery> p(Consulta(QStringLiteral(
            "SELECT e.cgc cnpj, p.codigo_empresa, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario\n"
            "  FROM KALDO_NFE.PARAMETROS p\n"
            "  JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = p.codigo_empresa\n"
            " WHERE p.codigo_empresa = KALDO_PKG_KALDO.GET_EMPRESA()")));
        p->Open();
        if (p->IsEmpty()) {
            falha(QStringLiteral("Parametros NFE não configurado para a empresa"));
            return;
        }
        const QString host = p->FieldByName(QStringLiteral("edoc_host"))->AsString().trimmed();
        const QString porta = p->FieldByName(QStringLiteral("edoc_porta"))->AsString().trimmed();
        const QString grupo = p->FieldByName(QStringLiteral("edoc_grupo"))->AsString();
        const QString cnpjEmpresa = p->FieldByName(QStringLiteral("cnpj"))->AsString();
        // The credentials go to this address: checked as the document centre
        // checks it (a host name or address and a port, nothing that would
        // send them elsewhere).
        const bool tls = host.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
        const bool semTls = host.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
        const QString nome = tls ? host.mid(8) : semTls ? host.mid(7) : host;
        bool portaOk = false;
        const int numeroPorta = porta.toInt(&portaOk);
        if (!HostValido(nome)) {
            falha(QStringLiteral("Atenção! Host do eDoc inválido (EDOC_HOST): ") + host);
            return;
        }
        // toInt rejects an empty text or one such as 8080x through portaOk; the range test then
        // rejects numbers that are not usable TCP ports.
        if (!portaOk || numeroPorta < 1 || numeroPorta > 65535) {
            falha(QStringLiteral("Atenção! Porta do eDoc inválida (EDOC_PORTA): ") + porta);
            return;
        }
        const QString base = (tls ? QStringLiteral("https://") : QStringLiteral("http://")) +
                             (nome.contains(u':') ? u'[' + nome + u']' : nome) + QLatin1Char(':') +
                             QString::number(numeroPorta);

        // Only replies stored within the last day for the same CNPJ and UF are reused.
        std::unique_ptr<TQuery> c(Consulta(QStringLiteral(
            "select xml from KALDO.CACHE_CADASTRO where cnpj = :pCNPJ and uf = :pUF\n"
            "   and data >= LOCALTIMESTAMP(0) - interval '1 day'")));
        c->ParamByName(QStringLiteral("pCNPJ")).SetAsString(CNPJ);
        c->ParamByName(QStringLiteral("pUF")).SetAsString(UF);
        c->Open();
        QString cache;
        for (; !c->Eof(); c->Next()) {
            const QString x = c->FieldByName(QStringLiteral("xml"))->AsString();
            // A stored text without a cStat is no usable reply, so it is passed over and the next
            // row is tried. If none qualifies, cache stays empty and the server is asked.
            if (!GetValueTag(QStringLiteral("cStat"), x).isEmpty()) {
                cache = x;
                break;
            }
        }

        if (!cache.isEmpty()) {
            r.XML = cache;
        } else {
            TIdHTTP http;
            http.CustomHeaders = QStringList{QStringLiteral("encode: true"), QStringLiteral("cnpj: ") + cnpjEmpresa,
                                             QStringLiteral("grupo: ") + grupo};
            http.Request.BasicAuthentication = true;
            http.Request.Username = p->FieldByName(QStringLiteral("edoc_usuario"))->AsString();
            // The password is stored per company under a name such as Empresa12. The code is cast
            // to an integer first so that the name never gets a decimal part or an exponent.
            http.Request.Password = ReadSetting(
                QLatin1String(kChaveSenhaEDoc),
                QStringLiteral("Empresa") +
                    QString::number(static_cast<long long>(p->FieldByName(QStringLiteral("codigo_empresa"))->AsFloat())));
            http.ReadTimeout = TempoLimite;
            http.RequestTimeout = TempoLimite;
            // The values are encoded so that a space or an ampersand in one of them cannot break
            // or split the query string.
            r.XML = http.Get(base + QStringLiteral("/DorivezOZUZud/nfe/conscad?grupo=") + CodificaURL(grupo) +
                             QStringLiteral("&cnpj=") + CodificaURL(cnpjEmpresa) + QStringLiteral("&CNPJConsCad=") +
                             CodificaURL(CNPJ) + QStringLiteral("&UF=") + CodificaURL(UF));
            // Replies over 4000 characters or without a cStat are used but not stored, so the next
            // query for them goes to the server again.
            if (r.XML.size() <= 4000 && !GetValueTag(QStringLiteral("cStat"), r.XML).isEmpty()) {
                // On the shared session, no commit of its own: the caller's decides.
                std::unique_ptr<TQuery> g(Consulta(QStringLiteral(
                    "DELETE FROM KALDO.CACHE_CADASTRO WHERE data <= date_trunc('day', LOCALTIMESTAMP(0) - interval '2 days')")));
                // Clears old rows of every taxpayer. The limit is a midnight: on the 10th at
                // 15:00, rows dated up to the 8th at 00:00 go. Later rows may remain, but the read
                // above ignores those older than a day.
                g->ExecSQL();
                g->SQL().Clear();
                g->SQL().Add(QStringLiteral("DELETE FROM KALDO.CACHE_CADASTRO WHERE cnpj = :pCNPJ AND uf = :pUF"));
                g->ParamByName(QStringLiteral("pCNPJ")).SetAsString(CNPJ);
                g->ParamByName(QStringLiteral("pUF")).SetAsString(UF);
                // Removes the previous row of this CNPJ and UF before the insert, so the new reply
                // replaces it instead of standing beside it.
                g->ExecSQL();
                g->SQL().Clear();
                g->SQL().Add(QStringLiteral("INSERT INTO KALDO.CACHE_CADASTRO (cnpj, uf, xml) VALUES (:pCNPJ, :pUF, :pXML)"));
                g->ParamByName(QStringLiteral("pCNPJ")).SetAsString(CNPJ);
                g->ParamByName(QStringLiteral("pUF")).SetAsString(UF);
                g->ParamByName(QStringLiteral("pXML")).SetAsString(r.XML);
                g->ExecSQL();
            }
        }

        // Cached and fresh replies are parsed the same way. When the parser yields a municipality
        // code, the city name is taken from the local CIDADE table, and it is left empty if the
        // code is not found there for that UF.
        if (const std::optional<QString> cMun = LeRespostaCadastro(r.XML, r)) {
            std::unique_ptr<TQuery> m(Consulta(QStringLiteral(
                "SELECT descricao FROM KALDO_FIN.CIDADE WHERE codigo_municipio_ibge = :cMun AND uf = :UF\n"
                " ORDER BY codigo_cidade LIMIT 1")));
            m->ParamByName(QStringLiteral("cMun")).SetAsString(*cMun);
            m->ParamByName(QStringLiteral("UF")).SetAsString(r.UF);
            m->Open();
            r.Cidade = m->IsEmpty() ? QString() : m->FieldByName(QStringLiteral("descricao"))->AsString();
        }
    } catch (const EAbort&) {
        // EAbort is itself an Exception, so it must be caught first; otherwise a cancelled
        // operation would be turned into an error message.
        throw;
    } catch (const Exception& e) {
        falha(e.Message());
    }
}

// Shows what XMLCadastro holds at that moment, so the fields must be filled before the call. The
// second option, from the CEP lookup, is filled by cxButton1Click.
void TF_SEFAZ::MostraEndereco() {
    L_nome->SetCaption(XMLCadastro.Nome);
    R_endereco1->SetCaption(XMLCadastro.Endereco + QLatin1Char(' ') + XMLCadastro.Numero + QLatin1Char(' ') +
                            XMLCadastro.Bairro + QLatin1Char(' ') + XMLCadastro.Cidade + QLatin1Char('-') +
                            XMLCadastro.UF);
    L_cep->SetCaption(XMLCadastro.CEP);
}

// Returns 0 when the chosen registration has cSit 1, 1 when it has another situation, and -1 when
// the reply status is neither 111 nor 112, which includes every failure.
int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF) {
    Progresso(QStringLiteral("Incializando variáveis de ambiente"));
    Inicializa(CodigoEmpresa);
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    QString status;
    TXMLCadastro r;
    try {
        Progresso(QStringLiteral("Manager eDoc Consultando Sefaz"));
        ConsultaCadastro(CNPJ, UF, r);
        // Copied before the status is examined, so the reason stays available in XMLCadastro when
        // -1 is returned, and the 112 branch has the XML to walk through.
        XMLCadastro.XML = r.XML;
        XMLCadastro.SituacaoRetorno = r.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = r.MotivoRetorno;
        Progresso(QStringLiteral("Analisando retorno"));
        status = r.SituacaoRetorno;
        Progresso(QStringLiteral("Retorno: ") + status + QStringLiteral(" - ") + r.MotivoRetorno);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        status.clear();
        Progresso(QStringLiteral("Conexão com eDoc falhou"));
    }
    if (status == QLatin1String("111")) {
        const QString xml = XMLCadastro.XML, sit = XMLCadastro.SituacaoRetorno, mot = XMLCadastro.MotivoRetorno;
        XMLCadastro = r;
        XMLCadastro.XML = xml;
        XMLCadastro.SituacaoRetorno = sit;
        XMLCadastro.MotivoRetorno = mot;
        // An empty CEP is kept empty: ComHifen would make it a lone hyphen, and cxButton1Click
        // takes any non-empty CEP as one to look up.
        if (!XMLCadastro.CEP.isEmpty()) XMLCadastro.CEP = ComHifen(XMLCadastro.CEP);
        MostraEndereco();
        return XMLCadastro.SituacaoCadastro == QLatin1String("1") ? 0 : 1;
    }
    // This reply may hold several infCad blocks, so one must be chosen. The state registration
    // already recorded for the client with this CNPJ, reduced to digits, serves to recognise the
    // right one.
    if (status == QLatin1String("112")) {
        QString ie;
        try {
            std::unique_ptr<TQuery> q(Consulta(QStringLiteral(
                "SELECT KALDO.SO_NUMERO(inscricao_estadual) ie FROM KALDO_FIN.CLIENTE\n"
                " WHERE KALDO.SO_NUMERO(cgc) = KALDO.SO_NUMERO(:CNPJ) ORDER BY codigo_cliente LIMIT 1")));
            q->ParamByName(QStringLiteral("CNPJ")).SetAsString(CNPJ);
            q->Open();
            if (!q->IsEmpty()) ie = q->FieldByName(QStringLiteral("ie"))->AsString();
        } catch (const EAbort&) {
            throw;
        } catch (const Exception&) {
        }
        QString resto = XMLCadastro.XML;
        int resultado = 0;
        const QString abre = QStringLiteral("<infCad>"), fecha = QStringLiteral("</infCad>");
        for (;;) {
            const int f = resto.indexOf(fecha);
            if (f < 0) break;
            const int i = resto.indexOf(abre);
            // Cuts out one block including both tags. With the opening tag at 10 and the closing
            // one, 9 characters long, at 50, it takes 49 characters and resto continues at 59. If
            // no plain opening tag precedes the closing one, everything up to the closing tag is
            // taken.
            const QString cad = i >= 0 && i < f ? resto.mid(i, f + fecha.size() - i) : resto.left(f + fecha.size());
            resto = resto.mid(f + fecha.size());
            // Each block is written straight into XMLCadastro, so whichever block ends the loop is
            // the one whose situation and names remain there.
            TXMLCadastro& c = XMLCadastro;
            c.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), cad);
            c.Nome = DecodificaNome(GetValueTag(QStringLiteral("xNome"), cad));
            c.Fantasia = DecodificaNome(GetValueTag(QStringLiteral("xFant"), cad));
            c.CNPJ = GetValueTag(QStringLiteral("CNPJ"), cad);
            c.IE = GetValueTag(QStringLiteral("IE"), cad);
            c.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), cad);
            c.CNAE = GetValueTag(QStringLiteral("CNAE"), cad);
            c.UF = GetValueTag(QStringLiteral("UF"), cad);
            if (FindString(QStringLiteral("<ender>"), cad)) {
                c.Endereco = DecodificaNome(GetValueTag(QStringLiteral("xLgr"), cad));
                const QString cpl = DecodificaNome(GetValueTag(QStringLiteral("xCpl"), cad));
                if (!cpl.isEmpty()) c.Endereco += QStringLiteral(", ") + cpl;
                c.Numero = GetValueTag(QStringLiteral("nro"), cad);
                c.Bairro = DecodificaNome(GetValueTag(QStringLiteral("xBairro"), cad));
                c.Cidade = DecodificaNome(GetValueTag(QStringLiteral("xMun"), cad));
                c.CEP = ComHifen(GetValueTag(QStringLiteral("CEP"), cad));
                MostraEndereco();
            }
            resultado = c.SituacaoCadastro == QLatin1String("1") ? 0 : 1;
            // Stops at the recorded registration even if it is not active, or at the first active
            // one. With 123 recorded and blocks 999 (cSit 0), 123 (cSit 0) and 555 (cSit 1), the
            // second is kept and the result is 1; with nothing recorded, the third is kept and the
            // result is 0. If neither test succeeds, the last block stands.
            if ((!ie.isEmpty() && SoNumeros(c.IE) == ie) || c.SituacaoCadastro == QLatin1String("1")) break;
        }
        return resultado;
    }
    return -1;
}

// Blocks until the window closes. The value returned is the outcome of the query, not which button
// closed the window; that is in the modal result.
int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ) {
    _CodigoEmpresa = CodigoEmpresa;
    _Documento = CNPJ;
    ShowModal();
    return _Resultado;
}

// Opens the window in its short form, 286 - 160 = 126 high, with the address panel hidden until a
// query succeeds. The test matters when the window is shown again after a query left the panel
// visible.
void TF_SEFAZ::FormShow(TObject*) {
    LTipoDocumento->SetCaption(NomeDocumento(_TipoDocumento));
    edDocumento->SetText(_Documento);
    if (Panel1->Visible()) {
        Panel1->SetVisible(false);
        SetClientHeight(v_Height - Panel1->Height());
    }
}

// Discards typed characters, so the UF is picked from the list rather than written freely.
void TF_SEFAZ::cmbUFKeyPress(TObject*, Char& Key) { Key = 0; }

// Runs the registration query, then the CEP lookup if there is a CEP. Results 0, 1 and 3 open the
// address panel; -1 and 9 lead to the question about a new query.
void TF_SEFAZ::cxButton1Click(TObject*) {
    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->Text());
    if ((_Resultado == 0 || _Resultado == 1) && !XMLCadastro.CEP.isEmpty()) {
        Progresso(QStringLiteral("Validando CEP..."));
        R_endereco2->SetEnabled(true);
        switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
        case -1:
            Progresso(QStringLiteral("CEP não encontrado!"));
            R_endereco2->SetCaption(QStringLiteral("CEP não encontrado!"));
            R_endereco2->SetEnabled(false);
            // An unknown CEP does not stop the user: 3 still opens the panel, with only the
            // registered address to choose.
            _Resultado = 3;
            break;
        case 0: {
            const TDadosCEP& d = _F_CEP->Dados;
            Progresso(QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
            R_endereco2->SetCaption(d.Endereco + QLatin1Char(' ') + d.Bairro + QLatin1Char(' ') + d.Municipio +
                                    QLatin1Char('-') + d.UF);
            _Resultado = 0;
            break;
        }
        default:
            Progresso(QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua conexão com a "
                                     "Internet e tente consultar novamente."));
            // 9 is outside the results accepted below, so the panel is not opened and the user is
            // asked whether to try again.
            _Resultado = 9;
            break;
        }
    }
    if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
        SetClientHeight(v_Height);
        Panel1->SetVisible(true);
        b_confirmar->SetEnabled(true);
        return;
    }
    // Yes keeps the window open with the focus on the UF for another attempt; No closes it as
    // cancelled.
    if (MessageDlg(QStringLiteral("Deseja efetuar nova consulta?"), mtConfirmation, mbYesNo) == mrYes) {
        if (cmbUF->CanFocus()) cmbUF->SetFocus();
        return;
    }
    SetModalResult(mrCancel);
}

// Taking the CEP address replaces street, district, city and UF in XMLCadastro, while the name and
// the CEP stay. With the first option nothing is changed.
void TF_SEFAZ::b_confirmarClick(TObject*) {
    if (R_endereco2->Checked()) {
        const TDadosCEP& d = _F_CEP->Dados;
        XMLCadastro.Endereco = d.Endereco;
        XMLCadastro.Bairro = d.Bairro;
        XMLCadastro.Cidade = d.Municipio;
        XMLCadastro.UF = d.UF;
        // The number belonged to the registered street, so it is not carried over to the street
        // that replaces it.
        XMLCadastro.Numero.clear();
    }
    SetModalResult(mrOk);
}

} // namespace kaldo
